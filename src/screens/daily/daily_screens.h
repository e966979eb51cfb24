// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

#include <vector>

class GameObject;
class World;
struct UiRect;

// The kept best is a line of the missions panel. Sideways the Daily button takes `sideways`, the
// left column's last row.
void addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, bool besideQuit, const UiRect& sideways);
// `placedTags`: the tags of the obstacles and power-ups its snapshot lists as placed.
void addDailyRun(World& world, std::vector<const char*> placedTags);
