// UTF-8 decoded strictly: an overlong form, a surrogate or a stray byte is not a character.
#include "core/display_name.h"

namespace {
// The next character of `s` from `i`, moving `i` past it; false for broken UTF-8.
bool nextCharacter(std::string_view s, size_t& i, char32_t& c) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
  c = extra == 0 ? lead : lead & (0x3f >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xc0) != 0x80) return false;
    c = (c << 6) | (b & 0x3f);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (c < kLeast[extra] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return false;
  i += static_cast<size_t>(extra) + 1;
  return true;
}
}  // namespace

namespace {
bool nameCharacter(char32_t c) {
  bool ascii = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
  // U+00D7 and U+00F7 are the multiplication and division signs.
  bool latin = c >= 0xc0 && c <= 0x17f && c != 0xd7 && c != 0xf7;
  return ascii || latin;
}
}  // namespace

bool onlyNameCharacters(std::string_view text) {
  char32_t c = 0;
  for (size_t i = 0; i < text.size();) {
    if (!nextCharacter(text, i, c) || !nameCharacter(c)) return false;
  }
  return true;
}

std::string displayNameProblem(std::string_view name) {
  int count = 0;
  char32_t c = 0;
  for (size_t i = 0; i < name.size(); ++count) {
    if (!nextCharacter(name, i, c)) return "The name is not valid text.";
    if (!nameCharacter(c)) return "A name holds letters, digits, spaces, - and _ only.";
  }
  if (count < kMinNameCharacters || count > kMaxNameCharacters) return "A name is 3 to 16 characters long.";
  if (name.front() == ' ' || name.back() == ' ') return "A name does not begin or end with a space.";
  return {};
}
