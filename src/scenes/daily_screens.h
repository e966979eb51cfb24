// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

#include "platform/runtime.h"

void addDailyButtons(Runtime& rt, GameObject& controls);
void addDailyRun(Runtime& rt);
