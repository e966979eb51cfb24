// A character as the shop sells it, and its locked state as every character screen reads it from
// the profile: a priced character stays locked until the shop has written 0 under its name.
#pragma once

#include <string>
#include <vector>

#include "platform/preference_store.h"

struct ShopElement {
  std::string name;  // its profile key for the locked state
  int index = 0;
  int price = 0;     // gold; 0 is free and never read from the profile
  bool isLocked = false;
};

// A priced character is locked while its key is absent or holds 1; a free one keeps its configured state.
bool storedLocked(const PreferenceStore& store, const ShopElement& character);
// The stored "SecilenKarakter" when it names a character of the list that is not locked, otherwise
// character 0; it writes nothing, so the player's next choice is what gets stored.
int playableCharacter(const PreferenceStore& store, const std::vector<ShopElement>& characters);
