// Magnet pull.
#include "track/MagnetObject.h"

#include "platform/runtime.h"
#include "player/PlayerPowerManager.h"

MagnetObject* MagnetObject::instance = nullptr;

void MagnetObject::update() {
  // The runner is looked up only while the magnet is on: a hundred coins asking each frame for
  // nothing would cost more than the rest of the track.
  if (!PlayerPowerManager::instance || !PlayerPowerManager::instance->isMagnetEnabled) return;
  player = runtime().findWithTag("Player");
  if (!player) return;
  Vec3 here = transform().position();
  Vec3 runner = player->transform().position();
  distance = glm::distance(here, runner);
  if (distance > kReach) return;
  float step = kPullSpeed * static_cast<float>(runtime().time().deltaTime);
  transform().setPosition(distance <= step ? runner : here + (runner - here) * (step / distance));
}
