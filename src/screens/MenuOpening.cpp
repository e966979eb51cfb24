// The menu's first frame.
#include "screens/MenuOpening.h"

#include "economy/ShopManager.h"
#include "platform/runtime.h"

void MenuOpening::start() {
  runtime().setTimeScale(1);
  if (ShopManager::requestedCharacter >= 0) shopPanel->setActive(true);
}
