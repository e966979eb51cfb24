// Power-up placement: the lane is drawn first, then the kind.
#include "track/PowerUpGenerator.h"

#include "core/GameManager.h"
#include "platform/game_object.h"
#include "platform/random.h"

void PowerUpGenerator::GenerateRandomPower(Vec3 pos) {
  if (isPowerOnScreen) return;
  isPowerOnScreen = true;
  int lane = random().range(0, 3);
  int kind = random().range(0, static_cast<int>(powerUps.size()));
  Vec3 at{GameManager::instance->lanePositions[lane], pos.y, pos.z};
  instantiate(powerUps[kind], at, kNoRotation);
}
