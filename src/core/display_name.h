// A player's display name on the leaderboard, checked alike by the game and the server: 3 to 16
// characters, each a letter (A to Z, a to z, and the Latin letters from U+00C0 to U+017F that the
// game's font draws), a digit, a space, '-' or '_'; neither first nor last a space. Anything else
// (control and invisible characters among them, broken UTF-8) is refused.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kMinNameCharacters = 3;
inline constexpr int kMaxNameCharacters = 16;

// Empty when `name` is a display name, otherwise why not (a sentence for the player).
std::string displayNameProblem(std::string_view name);
// Whether every character of `text` is one a name may hold (broken UTF-8 is not).
bool onlyNameCharacters(std::string_view text);
