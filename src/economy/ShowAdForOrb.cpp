// The orb ad offer.
#include "economy/ShowAdForOrb.h"

// Opens and closes the ad offer and hands the ad itself to a hook. applyFreeze runs after each
// panel change because it works from the panel's new state.
ShowAdForOrb* ShowAdForOrb::instance = nullptr;

std::span<const Operation> ShowAdForOrb::operations() const {
  static constexpr Operation ops[] = {OPERATION(ShowAdForOrb, ShowAdsOrb), OPERATION(ShowAdForOrb, CloseTheAdsPanel)};
  return ops;
}

void ShowAdForOrb::ShowAdsOrb() { showAd(); }

void ShowAdForOrb::CloseTheAdsPanel() {
  AdsPanel->setActive(false);
  applyFreeze(*this);
}

void ShowAdForOrb::open() {
  AdsPanel->setActive(true);
  applyFreeze(*this);
}
