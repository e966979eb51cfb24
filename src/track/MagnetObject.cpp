// Magnet pull.
#include "track/MagnetObject.h"

#include "platform/runtime.h"
#include "player/PlayerPowerManager.h"

MagnetObject* MagnetObject::instance = nullptr;

void MagnetObject::update() {
  player = runtime().findWithTag("Player");
  if (!PlayerPowerManager::instance || !PlayerPowerManager::instance->isMagnetEnabled || !player) return;
  Vec3 here = transform().position();
  Vec3 runner = player->transform().position();
  distance = glm::distance(here, runner);
  if (distance > kReach) return;
  float step = kPullSpeed * static_cast<float>(runtime().time().deltaTime);
  transform().setPosition(distance <= step ? runner : here + (runner - here) * (step / distance));
}
