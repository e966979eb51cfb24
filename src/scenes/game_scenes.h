// The game's scenes, in build order: 0 "MenuScene", 1 "KarakterScene", 2 "Game Play".
#pragma once

class Runtime;
struct GameContent;

// Registers the scenes and what the snapshot and trace show of the game's statics, and loads every
// counter, level and the best score from the profile, so no write is ever computed from an
// unloaded mirror. `content` must outlive the runtime.
void installGame(Runtime& runtime, const GameContent& content);
// The process-wide values as a fresh process has them, for a process that plays one game after another.
void resetGameStatics();
