// Power-up placement: the lane is drawn first, then the kind.
#include "track/PowerUpGenerator.h"

#include "core/GameManager.h"
#include "platform/instance.h"
#include "platform/runtime.h"

PowerUpGenerator* PowerUpGenerator::instance = nullptr;

void PowerUpGenerator::GenerateRandomPower(Vec3 pos) {
  if (isPowerOnScreen) return;
  isPowerOnScreen = true;
  int lane = runtime().random().range(0, 3);
  int kind = runtime().random().range(0, static_cast<int>(powerUps.size()));
  Vec3 at{INSTANCE(GameManager).lanePositions[lane], pos.y, pos.z};
  runtime().instantiate(powerUps[kind], at, kNoRotation);
}
