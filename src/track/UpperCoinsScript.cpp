// Jetpack coin trail.
#include "track/UpperCoinsScript.h"

#include "core/GameManager.h"
#include "platform/runtime.h"
#include "player/PlayerScript.h"
#include "track/ObjectPoolingManager.h"

UpperCoinsScript* UpperCoinsScript::instance = nullptr;

namespace {
constexpr float kTrailLead = 100;
constexpr int kSegmentLength = 10;
constexpr float kPassInterval = 0.02f;
}  // namespace

Routine UpperCoinsScript::CreateJetpackCoins() {
  const GameManager& gm = *GameManager::instance;
  const PlayerScript& runner = *PlayerScript::instance;
  float xPos = gm.lanePositions[runner.currentLane];
  float zPos = runner.transform().position().z + kTrailLead;
  return [this, count = 0, xPos, zPos]() mutable {
    const GameManager& gm = *GameManager::instance;
    if (count >= gm.numberOfUpperCoins) return kRoutineDone;
    ++count;
    if (count % kSegmentLength == 0) xPos = getCoinXPos(xPos);
    zPos += gm.gapBetweenCoins;
    GameObject& coin = ObjectPoolingManager::instance->coinPool->GetObject();
    coin.transform().setPosition(Vec3{xPos, gm.jetPackHeight, zPos});
    coin.setActive(true);
    return kPassInterval;
  };
}

float UpperCoinsScript::getCoinXPos(float pos) {
  const GameManager& gm = *GameManager::instance;
  if (pos != 0) return gm.lanePositions[1];
  return runtime().random().range(0, 2) == 1 ? gm.lanePositions[2] : gm.lanePositions[0];
}
