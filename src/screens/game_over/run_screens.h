// The run scene's screens around the HUD: pause, orb button and orb ad offer, the rewarded and
// interstitial ads, the game-over panel and the gift chest.
#pragma once

#include <span>
#include <vector>

#include "core/power_up.h"
#include "economy/mission_content.h"

class Button;
class World;
class GamePlayGUI;

// Returns the buttons the back key presses over its panels (their Close, the gift's closed chest),
// topmost first.
std::vector<Button*> addRunScreens(World& world, GamePlayGUI& gui, const std::vector<MissionDefinition>& missions,
                                   std::span<const PowerUp> powerUps);
