// The desktop's font: the system's DejaVu Sans Bold.
#include "frontend/gl/font_bytes.h"

#include "platform/input_text.h"

// Loads the font from one fixed system path, treating an empty file as a failure; the error then
// names the path and the package that provides it.
bool fontBytes(std::string& ttf, std::string& error) {
  static const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string why;
  if (readInputFile(kFontPath, ttf, why) && !ttf.empty()) return true;
  error = std::string("cannot read the font ") + kFontPath + " (package fonts-dejavu-core)";
  return false;
}
