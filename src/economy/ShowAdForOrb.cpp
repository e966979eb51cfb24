// The orb ad offer.
#include "economy/ShowAdForOrb.h"

// Forwards to the wired hooks; the panel changes before applyFreeze, which reads its state.
void ShowAdForOrb::ShowAdsOrb() { showAd(); }

void ShowAdForOrb::CloseTheAdsPanel() {
  AdsPanel->setActive(false);
  applyFreeze(*this);
}

void ShowAdForOrb::open() {
  AdsPanel->setActive(true);
  applyFreeze(*this);
}
