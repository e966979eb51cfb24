// The daily run on screen: the menu's Daily and replay buttons with the kept best, and the run
// scene's part that records, replays and names the daily run.
#pragma once

class GameObject;
class World;

// The kept best is a line of the missions panel.
void addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, bool besideQuit);
void addDailyRun(World& world);
