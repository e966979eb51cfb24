// Platform chain.
#include "track/PlatformManager.h"

#include <algorithm>

#include "core/names.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/trace.h"
#include "track/BlockManager.h"
#include "track/PowerUpGenerator.h"

namespace {
constexpr float kPlatformInterval = 0.1f;

// A platform needs a child of exactly this name; its world position is where the next platform
// goes.
Vec3 spawnPointOf(const GameObject& platform) { return platform.child("Spwan Point")->transform().position(); }
}  // namespace

bool hasPassedCamera(const Component& c) {
  GameObject* camera = c.find(objects::kMainCamera);
  return camera && c.transform().position().z < camera->transform().position().z;
}

void PlatformManager::start() {
  platformArrayList.clear();
  platformArrayList.reserve(static_cast<size_t>(minNoOfPlatform));
  // Set before the routine starts, since each pass places its platform at spawnPoint and then
  // moves it on.
  spawnPoint = startPos;
  startRoutine(GenerateInitialPlatforms());
}

Routine PlatformManager::GenerateInitialPlatforms() {
  // Each call lays one platform and returns the wait before the next; i lives in the closure
  // between calls. With minNoOfPlatform 4, four calls lay platforms and the fifth ends the
  // routine.
  return [this, i = 0]() mutable {
    if (i >= minNoOfPlatform) return kRoutineDone;
    ++Count;
    GameObject& copy = instantiate(platform[0], spawnPoint, kNoRotation);
    spawnPoint = spawnPointOf(copy);
    platformArrayList.push_back(&copy);
    BlockManager::instance->GenerateBlock(copy.transform().position());
    ++i;
    return kPlatformInterval;
  };
}

void PlatformManager::RePosition(GameObject& temp) {
  temp.transform().setPosition(spawnPoint);
  // Read only after the move, because the child travels with its platform: read earlier, it would
  // give a point at the old place. The block below goes at the platform's own position, the
  // power-up at this new chain end.
  spawnPoint = spawnPointOf(temp);
  BlockManager::instance->GenerateBlock(temp.transform().position());
  PowerUpGenerator::instance->GenerateRandomPower(spawnPoint);
  ++moves_;
  trace().event("recycle", {{"platform", static_cast<int>(std::find(platformArrayList.begin(), platformArrayList.end(), &temp) - platformArrayList.begin())}, {"z", static_cast<double>(temp.transform().position().z)}});
}

void PlatformManager::snapshot(FieldWriter& out) const {
  WRITE_FIELD(out, Count);
  out.field("platforms", static_cast<int>(platformArrayList.size()));
  out.field("moves", moves_);
  out.field("spawnPointZ", spawnPoint.z);
}
