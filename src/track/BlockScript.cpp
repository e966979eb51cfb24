// Block layout. Random draws, in order: the mirror; then per lane from cell 0, one integer at the
// first cell of each train run and one float per barricade.
#include "track/BlockScript.h"

#include <utility>

#include "core/GameManager.h"
#include "platform/random.h"
#include "track/ObjectPoolingManager.h"

void BlockScript::start() {
  SwapLanes();
  PopulateBlocks();
}

void BlockScript::SwapLanes() {
  if (random().value() < 0.5f) std::swap(leftLaneItem, rightLaneItem);
}

void BlockScript::PopulateBlocks() {
  PopulateAColumn(*leftLaneItem, 0);
  PopulateAColumn(*centerLaneItem, 1);
  PopulateAColumn(*rightLaneItem, 2);
}

void BlockScript::PopulateAColumn(const std::vector<ItemType>& data, int lanePos) {
  currentTrainType.clear();
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    if (data[i] != ItemType::Train) currentTrainType.clear();
    switch (data[i]) {
      case ItemType::Train: CreateTrain(i, lanePos); break;
      case ItemType::SlantTrain: CreateSlantTrain(i, lanePos); break;
      case ItemType::Barigade: CreateBarigade(i, lanePos); break;
      case ItemType::None: break;
    }
  }
}

void BlockScript::CreateTrain(int i, int lanePos) {
  ObjectPoolingManager& pools = *ObjectPoolingManager::instance;
  ObjectPooling* pool = pools.greenTrainPool;
  if (currentTrainType.empty()) {
    if (random().range(0, 2) == 0) {
      pool = pools.redTrainPool;
      currentTrainType = "Red";
    } else {
      currentTrainType = "Green";
    }
  } else if (currentTrainType == "Red") {
    pool = pools.redTrainPool;
  }
  place(pool->GetObject(), i, lanePos);
}

void BlockScript::CreateSlantTrain(int i, int lanePos) {
  place(ObjectPoolingManager::instance->slantTrainPool->GetObject(), i, lanePos);
}

void BlockScript::CreateBarigade(int i, int lanePos) {
  ObjectPoolingManager& pools = *ObjectPoolingManager::instance;
  ObjectPooling* pool = random().value() < 0.5f ? pools.smallBarigadePool : pools.largeBarigadePool;
  place(pool->GetObject(), i, lanePos);
}

void BlockScript::place(GameObject& copy, int i, int lanePos) {
  Vec3 b = transform().position();
  float x = GameManager::instance->lanePositions[lanePos] + b.x;
  copy.transform().setPosition(Vec3{x, b.y, b.z + initialTrainGap + trainLength * static_cast<float>(i)});
  copy.setActive(true);
}
