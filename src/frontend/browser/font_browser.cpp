// The browser's font: the subset of DejaVu Sans Bold that web/CMakeLists.txt writes into the game.
#include <cstddef>

#include "frontend/gl/font_bytes.h"

extern const unsigned char kShippedFont[];
extern const std::size_t kShippedFontSize;

bool fontBytes(std::string& ttf, std::string&) {
  ttf.assign(reinterpret_cast<const char*>(kShippedFont), kShippedFontSize);
  return true;
}
