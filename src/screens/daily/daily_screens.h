// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

#include <vector>

#include "platform/ui.h"

class GameObject;
class World;
struct LeaderboardScreens;

// Where the menu puts the daily run's controls. With a leaderboard server its star stands at
// `board` and Watch best at `watchBesideBoard`, or the star at `boardAlone` while there is no run to
// watch. The kept best is a line of the missions panel at `best`.
struct DailyPlaces {
  UiPlace daily, watch, watchBesideBoard, board, boardAlone, best;
};
// The Daily button with its badge (the day's best, or "New"), and Watch best, among the menu's
// controls. The first daily run asks `board`'s names for a name.
GameObject& addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, const DailyPlaces& at,
                            const LeaderboardScreens& board);
// `placedTags`: the tags of the obstacles and power-ups its snapshot lists as placed.
void addDailyRun(World& world, std::vector<const char*> placedTags);
