// The menu's first frame.
#include "screens/menu/MenuOpening.h"

#include "platform/game_object.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/leaderboard/LeaderboardPanel.h"

// Carries out once what the scene before asked for: the requested page is reset before use, so the
// next opening shows none unless asked again.
void MenuOpening::start() {
  setTimeScale(1);
  int page = ShopReturn::requested;
  ShopReturn::requested = ShopReturn::kNone;
  if (page >= 0 && page < ShopReturn::kPages) shopPages[static_cast<size_t>(page)]->setActive(true);
  // The request is taken before the pointer is tested, so it is taken even where the menu has no
  // leaderboard panel.
  if (Leaderboard::takeShowRequest() && leaderboard) leaderboard->Open();
}
