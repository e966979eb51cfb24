// The game's content files, loaded and validated once at start.
#pragma once

#include <string>

#include <vector>

#include "core/wording.h"
#include "economy/mission_content.h"
#include "screens/characters/character_content.h"
#include "track/block_content.h"

struct GameContent {
  BlockContent blocks;
  std::vector<CharacterDefinition> characters;
  std::vector<MissionDefinition> missions;
  std::string website;  // the menu's Website button opens it; empty: no such button
  std::vector<StringTable> strings;  // in the order of kLanguages, English first
  LanguageHints language;
};

// Loads the built-in content; `blocksFile`, when set, replaces the built-in blocks (a designer
// trying a layout). False with a message naming file, entry and field when anything is invalid,
// including a block no runner can get through.
bool loadGameContent(const std::string& blocksFile, GameContent& out, std::string& error);
