// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

#include <vector>

class GameObject;
class World;
struct UiPlace;

// The Daily button with its badge (the day's best, or "New"), and Watch best, among the menu's
// controls; the kept best is a line of the missions panel at `best`.
GameObject& addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, const UiPlace& daily, const UiPlace& watch,
                            const UiPlace& best);
// `placedTags`: the tags of the obstacles and power-ups its snapshot lists as placed.
void addDailyRun(World& world, std::vector<const char*> placedTags);
