// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

#include "platform/runtime.h"

// The kept best is a line of the missions panel.
void addDailyButtons(Runtime& rt, GameObject& controls, GameObject& missionsPanel, bool besideQuit);
void addDailyRun(Runtime& rt);
