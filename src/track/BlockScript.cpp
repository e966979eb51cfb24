// Block layout. Random draws, in order: the mirror; then per lane from cell 0, one integer at the
// first cell of each run of a kind drawn along its run (the trains), and one float per cell of a
// kind drawn at each cell (the barricades).
#include "track/BlockScript.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "platform/random.h"
#include "track/ObjectPoolingManager.h"

void BlockScript::start() {
  SwapLanes();
  PopulateBlocks();
}

void BlockScript::SwapLanes() {
  // Only the pointers trade places, so the vectors stay untouched and GenerateCoinsInBlock, which
  // reads these same fields later, sees the mirrored layout.
  if (random().value() < 0.5f) std::swap(leftLaneItem, rightLaneItem);
}

void BlockScript::PopulateBlocks() {
  PopulateAColumn(*leftLaneItem, 0);
  PopulateAColumn(*centerLaneItem, 1);
  PopulateAColumn(*rightLaneItem, 2);
}

void BlockScript::PopulateAColumn(const std::vector<ItemType>& data, int lanePos) {
  runPick_ = -1;
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    if (data[i] != runKind_) runPick_ = -1;
    if (data[i] != ItemType::None) CreateObstacle(data[i], i, lanePos);
  }
}

void BlockScript::CreateObstacle(ItemType kind, int i, int lanePos) {
  const ObjectPoolingManager& pools = *ObjectPoolingManager::instance;
  int count = 0;
  CellDraw draw = CellDraw::Only;
  for (const auto& p : pools.obstaclePools) {
    if (p.obstacle->fills != kind) continue;
    if (count++ == 0) draw = p.obstacle->draw;
  }
  if (count == 0) return;
  int pick = 0;
  switch (draw) {
    case CellDraw::Only: break;
    case CellDraw::AlongRun:
      if (runPick_ < 0) {
        runPick_ = random().range(0, count);
        runKind_ = kind;
      }
      pick = runPick_;
      break;
    case CellDraw::EachCell: pick = std::min(static_cast<int>(random().value() * static_cast<float>(count)), count - 1); break;
  }
  for (const auto& p : pools.obstaclePools) {
    if (p.obstacle->fills != kind || pick-- > 0) continue;
    place(p.pool->GetObject(), i, lanePos);
    return;
  }
}

void BlockScript::place(GameObject& copy, int i, int lanePos) {
  Vec3 b = transform().position();
  float x = GameManager::instance->lanePositions[lanePos] + b.x;
  copy.transform().setPosition(Vec3{x, b.y, b.z + initialTrainGap + trainLength * static_cast<float>(i)});
  copy.setActive(true);
}
