// The menu's part of the daily leaderboard: the Leaderboard panel, the display name's panel and
// the button in the daily row that opens the board.
#pragma once

#include <vector>

class Button;
class GameObject;
class LeaderboardPanel;
class NameEntry;
class World;

struct LeaderboardScreens {
  LeaderboardPanel* board = nullptr;
  NameEntry* names = nullptr;
};

// The components alone, for the buttons made before the panels to bind to.
LeaderboardScreens addLeaderboardHolders(World& world);
// The board's panel and the name's, hidden; their close buttons join `closers` (the back key's).
std::vector<GameObject*> addLeaderboardPanels(World& world, const LeaderboardScreens& screens, std::vector<Button*>& closers);
