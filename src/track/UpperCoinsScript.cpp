// Jetpack coin trail.
#include "track/UpperCoinsScript.h"

#include "core/GameManager.h"
#include "platform/random.h"
#include "track/ObjectPoolingManager.h"

namespace {
constexpr float kTrailLead = 100;
constexpr int kSegmentLength = 10;
constexpr float kPassInterval = 0.02f;
}  // namespace

Routine UpperCoinsScript::CreateJetpackCoins(int lane, float runnerZ) {
  const GameManager& gm = *GameManager::instance;
  float xPos = gm.lanePositions[lane];
  float zPos = runnerZ + kTrailLead;
  return [this, count = 0, xPos, zPos]() mutable {
    const GameManager& gm = *GameManager::instance;
    if (count >= gm.numberOfUpperCoins) return kRoutineDone;
    ++count;
    // count is already raised here, so the first segment has 9 coins and later ones 10: coin 10 is
    // the first in a new lane.
    if (count % kSegmentLength == 0) xPos = getCoinXPos(xPos);
    zPos += gm.gapBetweenCoins;
    GameObject& coin = ObjectPoolingManager::instance->coinPool->GetObject();
    coin.transform().setPosition(Vec3{xPos, gm.jetPackHeight, zPos});
    // Activation is what marks the coin as taken; without it the next GetObject could hand out the
    // same one.
    coin.setActive(true);
    return kPassInterval;
  };
}

void UpperCoinsScript::clearTrail() {
  // Only the trail flies this high: track and roof coins lie far below half the flight's height.
  float above = GameManager::instance->jetPackHeight / 2;
  for (GameObject* coin : ObjectPoolingManager::instance->coinPool->objectArrayList) {
    if (coin->activeSelf() && coin->transform().position().y > above) coin->setActive(false);
  }
}

float UpperCoinsScript::getCoinXPos(float pos) {
  const GameManager& gm = *GameManager::instance;
  // The comparison is exact, so the trail alternates between centre and side only while the centre
  // lane's x is exactly 0 and the side lanes' are not. With lanes at -2, 0 and 2, a trail at 2
  // returns to 0, then draws -2 or 2.
  if (pos != 0) return gm.lanePositions[1];
  return random().range(0, 2) == 1 ? gm.lanePositions[2] : gm.lanePositions[0];
}
