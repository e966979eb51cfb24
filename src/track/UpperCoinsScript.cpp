// Jetpack coin trail.
#include "track/UpperCoinsScript.h"

#include "core/GameManager.h"
#include "platform/instance.h"
#include "platform/random.h"
#include "track/ObjectPoolingManager.h"

// Lays a line of pooled coins at jetpack height through a routine that places one per pass and
// changes lane at intervals. clearTrail later hands the coins back by deactivating them.
UpperCoinsScript* UpperCoinsScript::instance = nullptr;

namespace {
constexpr float kTrailLead = 100;
constexpr int kSegmentLength = 10;
constexpr float kPassInterval = 0.02f;
}  // namespace

Routine UpperCoinsScript::CreateJetpackCoins(int lane, float runnerZ) {
  const GameManager& gm = INSTANCE(GameManager);
  float xPos = gm.lanePositions[lane];
  float zPos = runnerZ + kTrailLead;
  return [this, count = 0, xPos, zPos]() mutable {
    const GameManager& gm = INSTANCE(GameManager);
    if (count >= gm.numberOfUpperCoins) return kRoutineDone;
    ++count;
    // Coins 1 to 9 keep the runner's lane and the 10th is the first in a new one, so later changes
    // fall on coins 20, 30 and so on.
    if (count % kSegmentLength == 0) xPos = getCoinXPos(xPos);
    // Advanced before placing, so the first coin lies one gap beyond the lead of 100.
    zPos += gm.gapBetweenCoins;
    GameObject& coin = INSTANCE(ObjectPoolingManager).coinPool->GetObject();
    coin.transform().setPosition(Vec3{xPos, gm.jetPackHeight, zPos});
    coin.setActive(true);
    return kPassInterval;
  };
}

void UpperCoinsScript::clearTrail() {
  // Only the trail flies this high: track and roof coins lie far below half the flight's height.
  float above = INSTANCE(GameManager).jetPackHeight / 2;
  for (GameObject* coin : INSTANCE(ObjectPoolingManager).coinPool->objectArrayList) {
    if (coin->activeSelf() && coin->transform().position().y > above) coin->setActive(false);
  }
}

float UpperCoinsScript::getCoinXPos(float pos) {
  const GameManager& gm = INSTANCE(GameManager);
  // A side lane is recognised by its nonzero x, so the trail alternates only while the centre lane
  // lies at exactly 0.
  if (pos != 0) return gm.lanePositions[1];
  return random().range(0, 2) == 1 ? gm.lanePositions[2] : gm.lanePositions[0];
}
