// The shop's tabs on the character screen: each goes back to the menu with its page of the shop
// open, so the shop reads as one screen across the two scenes.
#pragma once

#include "platform/component.h"

class ShopReturn : public Component {
 public:
  enum Page { kNone = -1, kUpgrades, kOrbs, kFree, kPages };
  // The page the menu opens with; kNone for none.
  static int requested;

  COMPONENT(ShopReturn)
  OPERATIONS(Upgrades, Orbs, Free)
  void Upgrades() { back(kUpgrades); }
  void Orbs() { back(kOrbs); }
  void Free() { back(kFree); }

 private:
  void back(Page page);
};
