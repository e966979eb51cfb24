// Chooses the next block: the first block, then random ones, or the test blocks in rotation.
#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/instance.h"
#include "platform/template.h"

class BlockManager : public Component {
 public:
  PUBLISHED_COMPONENT(BlockManager)
  void awake() override;
  void GenerateBlock(Vec3 pos);

  Template firstBlock;
  std::vector<Template> blockPrefabs;
  std::vector<Template> testBlocks;
  GameObject* blockContainer = nullptr;
  int count = 0;
  GameObject* tempBlock = nullptr;
  bool isFirstBlock = true;
};
