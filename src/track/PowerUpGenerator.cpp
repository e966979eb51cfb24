// Power-up placement: the lane is drawn first, then the kind, one draw over the weights' sum.
#include "track/PowerUpGenerator.h"

#include "core/GameManager.h"
#include "platform/game_object.h"
#include "platform/random.h"

void PowerUpGenerator::GenerateRandomPower(Vec3 pos) {
  if (isPowerOnScreen) return;
  isPowerOnScreen = true;
  int lane = random().range(0, 3);
  int total = 0;
  for (const Offer& offer : powerUps) total += offer.weight;
  int draw = random().range(0, total);
  size_t kind = 0;
  while (draw >= powerUps[kind].weight) draw -= powerUps[kind++].weight;
  Vec3 at{GameManager::instance->lanePositions[lane], pos.y, pos.z};
  instantiate(powerUps[kind].pickup, at, kNoRotation);
}
