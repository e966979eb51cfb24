// Orbs: the orb button spends one on the runner's shield, or offers an ad for one with the run
// frozen behind the offer panel (and still frozen after it while the run is paused); the market
// sells them for gold or diamonds.
#pragma once

#include "platform/game_object.h"

class Orb : public Component {
 public:
  static Orb* instance;
  const char* className() const override { return "Orb"; }
  std::span<const Operation> operations() const override;
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OrbAktifEt();

  GameObject* orbButton = nullptr;
};

class ShowAdForOrb : public Component {
 public:
  static ShowAdForOrb* instance;
  const char* className() const override { return "ShowAdForOrb"; }
  std::span<const Operation> operations() const override;
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void ShowAdsOrb();
  void CloseTheAdsPanel();

  GameObject* AdsPanel = nullptr;
};

class Market : public Component {
 public:
  static constexpr int kOrbGoldPrice = 500;
  static constexpr int kOrbsDiamondPrice = 3;
  static constexpr int kOrbsForDiamonds = 5;

  const char* className() const override { return "Market"; }
  std::span<const Operation> operations() const override;
  void Orb_Al_Altin_Ile();
  void Orb_Al_Elmas_Ile();
  void BirinciMarketiGoster();
  void IkinciMarketiGoster();
  void MarketiGizle();

  GameObject* MarketPanel = nullptr;
  GameObject* IkinciMarketPanel = nullptr;
};
