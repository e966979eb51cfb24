// The HUD's details: icons by the score and the coins, the diamond total, the power-up bars, the
// shield's mark and burst, and the best-score marker.
#pragma once

#include "platform/runtime.h"

// Made under `inRun`, the panel the game-over reveal hides.
void addHudDetails(Runtime& rt, GameObject& inRun);
// The first-run hint, at the left of the screen, clear of the lanes.
void addMoveHint(Runtime& rt);
