// The missions on screen: a box of the three active goals with their progress (the menu, the
// game-over panel), and the run's tracker with its message.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "economy/Missions.h"
#include "platform/ui.h"
#include "screens/missions/MissionTracker.h"

class World;

// One line per active goal over its progress bar, as the profile holds them now, from the top of
// `box` down; the labels are "<prefix>1" to "<prefix>3".
std::array<MissionLine, Missions::kActive> addMissionLines(World& world, const std::vector<MissionDefinition>& table, const char* prefix,
                                                           const UiPlace& box, GameObject& parent);
// The run's tracker, its message under the score and its box under the game-over panel.
void addMissionTracker(World& world, const std::vector<MissionDefinition>& table, std::span<const PowerUp> powerUps,
                       GameObject& gameOverPanel);
