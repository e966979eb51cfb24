// The menu's part of the daily leaderboard: the Leaderboard panel, the display name's panel and
// the button in the daily row that opens the board.
#pragma once

#include <vector>

class Button;
class GameObject;
class LeaderboardPanel;
class NameEntry;
class PanelCover;
class World;

struct LeaderboardScreens {
  LeaderboardPanel* board = nullptr;
  NameEntry* names = nullptr;
};

// The components alone, for the buttons made before the panels to bind to.
LeaderboardScreens addLeaderboardHolders(World& world);
// The panels, made after the menu's others so that they lie over them; their close buttons join
// `closers` (the back key's) and the panels `cover`'s.
void addLeaderboardPanels(World& world, const LeaderboardScreens& screens, PanelCover& cover, std::vector<Button*>& closers);
