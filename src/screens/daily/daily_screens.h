// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

#include <vector>

class GameObject;
class World;
struct LeaderboardScreens;
struct UiRect;

// The kept best is a line of the missions panel. Sideways the Daily button and the leaderboard's
// take `sideways`, the left column's last row. The first daily run asks `board`'s names for a name.
void addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, bool besideQuit, const UiRect& sideways,
                     const LeaderboardScreens& board);
// `placedTags`: the tags of the obstacles and power-ups its snapshot lists as placed.
void addDailyRun(World& world, std::vector<const char*> placedTags);
