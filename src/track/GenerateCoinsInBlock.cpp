// Coin rows at 3, 11 and 19 units past the start of a free cell.
#include "track/GenerateCoinsInBlock.h"

#include "core/GameManager.h"
#include "platform/random.h"
#include "track/BlockScript.h"
#include "track/ObjectPoolingManager.h"

namespace {
constexpr float kRowStart = 3;
constexpr int kCoinsPerRow = 3;
}  // namespace

void GenerateCoinsInBlock::start() {
  // Runs after the block's own first frame (it is added after BlockScript), so the arrays are
  // those the obstacles were laid from, mirrored or not.
  myBlockScript = gameObject().get<BlockScript>();
  leftLaneItem = myBlockScript->leftLaneItem;
  centerLaneItem = myBlockScript->centerLaneItem;
  rightLaneItem = myBlockScript->rightLaneItem;
  GenerateCoins();
}

void GenerateCoinsInBlock::GenerateCoins() {
  const std::vector<ItemType>* lanes[] = {leftLaneItem, centerLaneItem, rightLaneItem};
  for (int p = 0; p < static_cast<int>(myBlockScript->leftLaneItem->size()); ++p) {
    for (int lane = 0; lane < 3; ++lane) {
      ItemType cell = (*lanes[lane])[p];
      if (cell == ItemType::None || cell == ItemType::Barigade) GenerateCoins(lane, p);
    }
  }
}

void GenerateCoinsInBlock::GenerateCoins(int laneIndex, int positionIndex) {
  if (random().value() < 0.5f) return;
  const GameManager& gm = *GameManager::instance;
  for (int j = 0; j < kCoinsPerRow; ++j) {
    GameObject& coin = ObjectPoolingManager::instance->coinPool->GetObject();
    float bz = transform().position().z;
    float z = bz + myBlockScript->trainLength * static_cast<float>(positionIndex) + myBlockScript->initialTrainGap +
              kRowStart + gm.gapBetweenCoins * static_cast<float>(j);
    coin.transform().setPosition(Vec3{gm.lanePositions[laneIndex], 0, z});
    coin.setActive(true);
  }
}
