// The gift panel in the game-over panel's place.
#include "screens/game_over/GiftPanelSwap.h"

#include "platform/game_object.h"

void GiftPanelSwap::lateUpdate() {
  bool gift = giftPanel->activeSelf();
  if (gift && gameOverPanel->activeSelf()) {
    gameOverPanel->setActive(false);
    tookPlace_ = true;
  } else if (!gift && tookPlace_) {
    gameOverPanel->setActive(true);
    tookPlace_ = false;
  }
}
