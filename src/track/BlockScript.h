// A block's own layout: mirror maybe, then one pooled obstacle per occupied cell.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/instance.h"
#include "track/ItemType.h"

class BlockScript : public Component {
 public:
  PUBLISHED_COMPONENT(BlockScript)
  void start() override;

  const std::vector<ItemType>* leftLaneItem = nullptr;
  const std::vector<ItemType>* centerLaneItem = nullptr;
  const std::vector<ItemType>* rightLaneItem = nullptr;
  float initialTrainGap = 20;
  float trainLength = 20;

 private:
  void SwapLanes();
  void PopulateBlocks();
  void PopulateAColumn(const std::vector<ItemType>& data, int lanePos);
  // A copy of one of the obstacles that fill `kind`, drawn as the kind's rows say, placed in cell i.
  void CreateObstacle(ItemType kind, int i, int lanePos);
  void place(GameObject& copy, int i, int lanePos);

  // The obstacle a run of cells drawn along their run keeps (its place among the kind's
  // obstacles), and that kind; -1 outside such a run.
  int runPick_ = -1;
  ItemType runKind_ = ItemType::None;
};
