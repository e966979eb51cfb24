// The menu's first frame.
#include "screens/menu/MenuOpening.h"

#include "economy/ShopManager.h"
#include "platform/game_object.h"

void MenuOpening::start() {
  setTimeScale(1);
  if (ShopManager::requestedCharacter >= 0) shopPanel->setActive(true);
}
