// Content loading and the passability check of every block.
#include "scenes/game_content.h"

#include "platform/input_text.h"
#include "screens/menu/link_content.h"
#include "track/block_check.h"

namespace {
// Loads the game's content step by step and stops at the first failure, with the reason in the
// error text. Blocks come from the given file or the built-in text and must be passable before
// characters, missions, links and string tables are read.
bool checkPassable(const std::string& file, const BlockContent& c, std::string& error) {
  auto all = {&c.blocks, &c.testBlocks};
  std::string why;
  // Only the first block is checked with the spawn lane given.
  if (!blockIsPassable(c.firstBlock, why, kSpawnLane)) {
    error = file + ": " + why;
    return false;
  }
  for (const auto* list : all) {
    for (const BlockDefinition& b : *list) {
      if (!blockIsPassable(b, why)) {
        error = file + ": " + why;
        return false;
      }
    }
  }
  return true;
}
}  // namespace

bool loadGameContent(const std::string& blocksFile, GameContent& out, std::string& error) {
  std::string name = "content/blocks.json";
  std::string text = builtInBlocksJson();
  if (!blocksFile.empty()) {
    std::string why;
    if (!readInputFile(blocksFile, text, why)) {
      error = "cannot read " + blocksFile + ": " + why;
      return false;
    }
    // The name labels errors, so it has to change together with the text.
    name = blocksFile;
  }
  // Parsing must come first, since the check reads the blocks it fills. A later failure leaves the
  // output partly filled.
  return parseBlockContent(name, text, out.blocks, error) && checkPassable(name, out.blocks, error) &&
         parseCharacters("content/characters.json", builtInCharactersJson(), out.characters, error) &&
         parseMissions("content/missions.json", builtInMissionsJson(), out.missions, error) &&
         parseLinks("content/links.json", builtInLinksJson(), out.website, error) && loadStringTables(out.strings, error);
}
