// The gift chest's panel takes the game-over panel's place while it is open, and gives it back
// when it closes, so the two are never drawn one over the other.
#pragma once

#include "platform/component.h"

class GameObject;

class GiftPanelSwap : public Component {
 public:
  COMPONENT(GiftPanelSwap)
  // After the reveal routines, which show the game-over panel again on each frame of theirs.
  void lateUpdate() override;

  GameObject* giftPanel = nullptr;
  GameObject* gameOverPanel = nullptr;

 private:
  bool tookPlace_ = false;
};
