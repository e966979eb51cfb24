// The game's scenes, in build order: 0 "MenuScene", 1 "KarakterScene", 2 "Game Play".
#pragma once

class Runtime;

// Registers the scenes and what the snapshot and trace show of the game's process-wide statics.
void installGame(Runtime& runtime);
