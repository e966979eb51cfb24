// The characters, as content: one list from which every character list of the scenes is built,
// so the lists can never disagree in length or order. A character's name is also its profile key
// for its locked state, so names are unique and never one of the profile's fixed keys.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

struct CharacterDefinition {
  std::string name;
  int price = 0;  // gold; 0 is free
  Vec4 body{1, 1, 1, 1};
  Vec4 accent{1, 1, 1, 1};
};

// The built-in characters file, embedded at build time.
const char* builtInCharactersJson();

// False with a message naming the file, the entry and the field when the text is not a valid
// characters file. The first character is free: a fresh profile runs with it.
bool parseCharacters(const std::string& file, const std::string& text, std::vector<CharacterDefinition>& out,
                     std::string& error);
