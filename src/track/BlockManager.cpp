// Block choice.
#include "track/BlockManager.h"

#include "platform/random.h"

void BlockManager::awake() {
  blockContainer = &create("All Blocks");
}

void BlockManager::GenerateBlock(Vec3 pos) {
  const Template* next = nullptr;
  // Test blocks take precedence and leave isFirstBlock untouched. With three of them count runs 0,
  // 1, 2, 0, which keeps the index inside the list.
  if (!testBlocks.empty()) {
    next = &testBlocks[count];
    count = (count + 1) % static_cast<int>(testBlocks.size());
  } else if (isFirstBlock) {
    next = &firstBlock;
    isFirstBlock = false;
  } else {
    next = &blockPrefabs[random().range(0, static_cast<int>(blockPrefabs.size()))];
  }
  tempBlock = &instantiate(*next, pos, kNoRotation, blockContainer);
}
