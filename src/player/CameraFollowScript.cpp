// The camera's follow step.
#include "player/CameraFollowScript.h"

#include <algorithm>

#include "core/names.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"

// Keeps the starting height as a fixed offset, then in each late update eases sideways toward the
// player and adds a rate-limited base height to that offset. The offset must be read before the
// position is first overwritten.
void CameraFollowScript::awake() { currentHeight = transform().position().y; }

void CameraFollowScript::lateUpdate() {
  GameObject* player = findWithTag(tags::kPlayer);
  if (!player) return;
  target = &player->transform();
  float dt = static_cast<float>(time().deltaTime);
  Vec3 runner = target->position();
  // The clamp keeps a long frame from overshooting: at speed 2, a dt of 0.1 closes a fifth of the
  // gap and 0.5 or more closes all of it.
  currentXPos += (runner.x - currentXPos) * std::clamp(horizontalSpeed * dt, 0.0f, 1.0f);

  const PlayerScript& script = *PlayerScript::instance;
  const PlayerPowerManager& power = *PlayerPowerManager::instance;
  baseHeight = script.baseHeight;
  if (script.controller->isGrounded() || power.isJetpackEnabled) baseHeight = runner.y;
  if (power.isJetPackJustTurnedOff) baseHeight = runner.y;
  float maxStep = kHeightFollowSpeed * dt;
  // With a dt of 0.02 the height moves by 0.8 at most, up or down.
  currentBaseHeight += std::clamp(baseHeight - currentBaseHeight, -maxStep, maxStep);

  transform().setPosition(Vec3{currentXPos, currentHeight + currentBaseHeight, runner.z - kDistanceBehind});
}

void CameraFollowScript::snapshot(FieldWriter& out) const {
  WRITE_FIELD(out, currentHeight);
  WRITE_FIELD(out, currentXPos);
  WRITE_FIELD(out, currentBaseHeight);
  WRITE_FIELD(out, baseHeight);
}
