// Characters files: refused with a message, or a list whose names are unique and not fixed keys.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "screens/characters/character_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<CharacterDefinition> out;
  std::string error;
  if (!parseCharacters("fuzz.json", std::string(reinterpret_cast<const char*>(data), size), out, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::set<std::string> names;
  for (const CharacterDefinition& c : out) {
    if (!names.insert(c.name).second || c.price < 0) __builtin_trap();
  }
  if (out.empty() || out[0].price != 0) __builtin_trap();
  return 0;
}
