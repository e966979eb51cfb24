// Display names as the game and the server check them: 3 to 16 letters (the Latin ones the game's
// font draws), digits, spaces, - and _, counted in characters, not bytes.
#include <gtest/gtest.h>

#include "core/display_name.h"

TEST(DisplayName, TakesLettersDigitsSpacesDashesAndUnderscoresOnly) {
  struct Case {
    const char* name;
    bool valid;
  };
  const Case cases[] = {
      {"Ali", true},
      {"Şule_K-9", true},
      {"Ğİçöüş ÂÉÑ Ø", true},
      {"sixteen chars 16", true},
      {"ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ", true},  // 16 characters, 32 bytes
      {"Al", false},
      {"seventeen chars17", false},
      {" Ali", false},
      {"Ali ", false},
      {"Ali\tVeli", false},
      {"Ali\nVeli", false},
      {"Ay\u200bla", false},   // zero-width space
      {"Ayla\u200f", false},   // right-to-left mark
      {"Ay\u00adla", false},   // soft hyphen
      {"A\u00d7B", false},     // multiplication sign
      {"Айла", false},
      {"名前です", false},
      {"Ali!", false},
      {"Ali\xff", false},      // broken UTF-8
      {"Al\xc4", false},       // cut short
      {"\xc0\xc1lla", false},  // overlong
  };
  for (const Case& c : cases) {
    EXPECT_EQ(displayNameProblem(c.name).empty(), c.valid) << c.name << ": " << displayNameProblem(c.name);
  }
  EXPECT_EQ(displayNameProblem(std::string("Ali\0Veli", 8)), "A name holds letters, digits, spaces, - and _ only.");
}
