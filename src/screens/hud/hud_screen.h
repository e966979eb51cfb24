// The HUD's details: icons by the score and the coins, the diamond total, the power-up bars, the
// shield's mark and burst, and the best-score marker.
#pragma once

#include <span>

#include "core/power_up.h"

class GameObject;
class World;

// Made under `inRun`, the panel the game-over reveal hides; a bar for each timed power-up.
void addHudDetails(World& world, GameObject& inRun, std::span<const PowerUp> powerUps);
// The first-run hint, at the left of the screen, clear of the lanes.
void addMoveHint(World& world);
