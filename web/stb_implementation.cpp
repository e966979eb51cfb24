// The browser build compiles the font reader of stb itself; the desktop links Debian's libstb,
// which holds it.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
