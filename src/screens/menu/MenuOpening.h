// How the menu opens: at normal time, however the scene before left the time scale (a run left
// frozen behind its orb offer), with its character shop shown when the carousel sent the player
// there for a locked character, and with the leaderboard shown after a daily run.
#pragma once

#include "platform/component.h"

class GameObject;
class LeaderboardPanel;

class MenuOpening : public Component {
 public:
  COMPONENT(MenuOpening)
  void start() override;

  GameObject* shopPanel = nullptr;
  // Shown when the menu opens after a daily run, with leaderboards on.
  LeaderboardPanel* leaderboard = nullptr;
};
