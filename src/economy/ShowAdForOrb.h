// The offer of an ad for an orb: the run stays frozen behind its panel (and still frozen after it
// while the run is paused).
#pragma once

#include "platform/game_object.h"
#include "platform/instance.h"

class ShowAdForOrb : public Component {
 public:
  PUBLISHED_COMPONENT(ShowAdForOrb)
  OPERATIONS(ShowAdsOrb, CloseTheAdsPanel)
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
