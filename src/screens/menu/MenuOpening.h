// How the menu opens: at normal time, however the scene before left the time scale (a run left
// frozen behind its orb offer), with the page of its shop open that the character screen's tabs
// asked for, and with the leaderboard shown after a daily run.
#pragma once

#include <array>

#include "platform/component.h"
#include "screens/menu/ShopReturn.h"

class GameObject;
class LeaderboardPanel;

class MenuOpening : public Component {
 public:
  COMPONENT(MenuOpening)
  void start() override;

  std::array<GameObject*, ShopReturn::kPages> shopPages{};
  // Shown when the menu opens after a daily run, with leaderboards on.
  LeaderboardPanel* leaderboard = nullptr;
};
