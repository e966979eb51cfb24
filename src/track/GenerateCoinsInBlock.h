// A block's coins: a row of three, or none, in every cell without a train.
#pragma once

#include <vector>

#include "platform/component.h"
#include "track/ItemType.h"

class BlockScript;

class GenerateCoinsInBlock : public Component {
 public:
  COMPONENT(GenerateCoinsInBlock)
  void start() override;
  void GenerateCoins();
  void GenerateCoins(int laneIndex, int positionIndex);

  BlockScript* myBlockScript = nullptr;
  const std::vector<ItemType>* leftLaneItem = nullptr;
  const std::vector<ItemType>* centerLaneItem = nullptr;
  const std::vector<ItemType>* rightLaneItem = nullptr;
};
