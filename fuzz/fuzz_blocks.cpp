// Block layout files: any text is refused with a message or loads blocks the checker can judge.
#include <cstddef>
#include <cstdint>
#include <string>

#include "track/block_check.h"
#include "track/block_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BlockContent content;
  std::string error;
  if (!parseBlockContent("fuzz.json", std::string(reinterpret_cast<const char*>(data), size), content, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::string why;
  blockIsPassable(content.firstBlock, why);
  for (const BlockDefinition& b : content.blocks) blockIsPassable(b, why);
  return 0;
}
