// The menu's Leaderboard panel: today's top ten under "Verified" (the server played every run
// again before it kept its score), the player's own rank with the rows around it when it is below the top,
// and a line that says how the board stands: off, asking, offline with the best waiting, slow,
// busy, refused. While the menu is open it also sends the player's waiting best.
#pragma once

#include <array>

#include "platform/ui.h"

class LeaderboardPanel : public Component {
 public:
  static constexpr int kTopRows = 10;
  static constexpr int kAroundRows = 5;

  COMPONENT(LeaderboardPanel)
  OPERATIONS(Open, Close)
  void snapshot(FieldWriter& out) const override;
  void update() override;

  void Open();
  void Close();

  struct Row {
    Label* rank = nullptr;
    Label* name = nullptr;
    Label* score = nullptr;
  };
  GameObject* panel = nullptr;
  Label* status = nullptr;
  Label* aroundTitle = nullptr;  // with its "Verified"
  std::array<Row, kTopRows> top{};
  std::array<Row, kAroundRows> around{};

 private:
  void refresh();
  int shownVersion_ = -1;
};
