// A block's own layout: mirror maybe, then one pooled obstacle per occupied cell.
#pragma once

#include <string>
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
  std::string currentTrainType;

 private:
  void SwapLanes();
  void PopulateBlocks();
  void PopulateAColumn(const std::vector<ItemType>& data, int lanePos);
  void CreateTrain(int i, int lanePos);
  void CreateSlantTrain(int i, int lanePos);
  void CreateBarigade(int i, int lanePos);
  void place(GameObject& copy, int i, int lanePos);
};
