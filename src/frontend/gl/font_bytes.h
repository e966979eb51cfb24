// Where the UI's font comes from: the bytes of a TrueType file, DejaVu Sans Bold. The desktop reads
// the system's (frontend/desktop/font_desktop.cpp); the browser build carries a subset of it inside
// the game, which then needs no file system (frontend/browser/font_browser.cpp).
#pragma once

#include <string>

// False with the reason in `error` when there is no font to read.
bool fontBytes(std::string& ttf, std::string& error);
