// The offer of an ad for an orb: the run stays frozen behind its panel (and still frozen after it
// while the run is paused).
#pragma once

#include "platform/game_object.h"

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
