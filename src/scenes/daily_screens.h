// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

class GameObject;
class World;
struct LeaderboardScreens;
struct UiRect;

// The kept best is a line of the missions panel. Sideways the Daily button and the leaderboard's
// take `sideways`, the left column's last row. The first daily run asks `names` for a name.
void addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, bool besideQuit, const UiRect& sideways,
                     const LeaderboardScreens& board);
void addDailyRun(World& world);
