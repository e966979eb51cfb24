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
  // Opens the panel with the run frozen behind it.
  void open();

  GameObject* AdsPanel = nullptr;
  // The ad's side and the pause's, wired by the run scene: shows the orb ad; sets the run's time
  // scale from the pause and this panel.
  void (*showAd)() = [] {};
  void (*applyFreeze)(const Component&) = [](const Component&) {};
};
