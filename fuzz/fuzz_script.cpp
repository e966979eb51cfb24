// Headless scripts: any text parses or is refused with FILE:LINE.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Script script;
  std::string error;
  if (!parseScript("s.txt", std::string(reinterpret_cast<const char*>(data), size), script, error) &&
      error.rfind("s.txt:", 0) != 0) {
    __builtin_trap();
  }
  return 0;
}
