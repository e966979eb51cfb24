// The menu's first frame.
#include "screens/menu/MenuOpening.h"

#include "economy/ShopManager.h"
#include "platform/game_object.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/leaderboard/LeaderboardPanel.h"

void MenuOpening::start() {
  setTimeScale(1);
  if (ShopManager::requestedCharacter >= 0) shopPanel->setActive(true);
  if (Leaderboard::takeShowRequest() && leaderboard) leaderboard->Open();
}
