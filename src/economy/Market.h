// The orb market: sells orbs for gold or diamonds, on two panels.
#pragma once

#include "platform/game_object.h"

class Market : public Component {
 public:
  static constexpr int kOrbGoldPrice = 500;
  static constexpr int kOrbsDiamondPrice = 3;
  static constexpr int kOrbsForDiamonds = 5;

  COMPONENT(Market)
  OPERATIONS(Orb_Al_Altin_Ile, Orb_Al_Elmas_Ile, BirinciMarketiGoster, IkinciMarketiGoster, MarketiGizle)
  void Orb_Al_Altin_Ile();
  void Orb_Al_Elmas_Ile();
  void BirinciMarketiGoster();
  void IkinciMarketiGoster();
  void MarketiGizle();

  GameObject* MarketPanel = nullptr;
  GameObject* IkinciMarketPanel = nullptr;
};
