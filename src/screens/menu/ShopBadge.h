// The badge over the shop's figure: "Owned" for a character the player may run with, "Locked" for
// one still to buy.
#pragma once

#include "economy/ShopManager.h"

class ShopBadge : public Component {
 public:
  COMPONENT(ShopBadge)
  void lateUpdate() override {
    bool locked = shop->characters[static_cast<size_t>(shop->characterIndex)].isLocked;
    badge->setText(locked ? "Locked" : "Owned");
    badge->color = locked ? Vec4{1, 0.6f, 0.45f, 1} : Vec4{0.55f, 0.95f, 0.55f, 1};
  }

  const ShopManager* shop = nullptr;
  Label* badge = nullptr;
};
