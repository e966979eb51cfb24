// Block layouts as content: the first block, the ordinary blocks and the test blocks, each with
// three lane arrays of cells. Loaded from JSON and validated; a bad file names file, entry and field.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "track/ItemType.h"

struct BlockDefinition {
  std::string name;
  std::array<std::vector<ItemType>, 3> lanes;  // left, centre, right; cell 0 nearest
};

struct BlockContent {
  BlockDefinition firstBlock;
  std::vector<BlockDefinition> blocks;
  std::vector<BlockDefinition> testBlocks;  // when not empty, the only blocks, in rotation
};

// A block of more cells than this does not fit on a platform.
inline constexpr int kMaxBlockCells = 7;

bool parseBlockContent(const std::string& file, const std::string& text, BlockContent& out, std::string& error);

// The blocks built into the game (content/blocks.json).
const char* builtInBlocksJson();
