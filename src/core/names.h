// The tags, scene names and object names that the game's code looks up, in one place: a template
// sets a tag from here and a rule reads it from here, so the two cannot drift apart.
#pragma once

namespace tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kSideCollider = "Side Collider";
inline constexpr const char* kCoin = "Coin";
// What the runner's contact rules read beside the obstacles' and power-ups' tags, which their rows
// hold (scenes/obstacles.cpp, scenes/power_ups.cpp).
inline constexpr const char* kContactRules[] = {kSideCollider, kCoin};
}  // namespace tags

namespace scenes {
inline constexpr const char* kMenu = "MenuScene";
inline constexpr const char* kCharacters = "KarakterScene";
inline constexpr const char* kRun = "Game Play";
// Every scene the game's code loads.
inline constexpr const char* kLoaded[] = {kMenu, kCharacters, kRun};
}  // namespace scenes

namespace objects {
inline constexpr const char* kMainCamera = "Main Camera";
}  // namespace objects
