// The menu's first frame.
#include "screens/MenuOpening.h"

#include "economy/ShopManager.h"
#include "platform/game_object.h"
#include "screens/Leaderboard.h"
#include "screens/LeaderboardPanel.h"

// Restores normal time, then opens the shop or the leaderboard if another scene asked for it.
void MenuOpening::start() {
  setTimeScale(1);
  if (ShopManager::requestedCharacter >= 0) shopPanel->setActive(true);
  if (Leaderboard::takeShowRequest() && leaderboard) leaderboard->Open();
}
