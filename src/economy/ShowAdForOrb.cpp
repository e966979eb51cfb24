// The orb ad offer.
#include "economy/ShowAdForOrb.h"

#include "ads/RewardedAdHandler.h"
#include "platform/instance.h"
#include "screens/Pause.h"

ShowAdForOrb* ShowAdForOrb::instance = nullptr;

std::span<const Operation> ShowAdForOrb::operations() const {
  static constexpr Operation ops[] = {{"ShowAdsOrb", &callOperation<ShowAdForOrb, &ShowAdForOrb::ShowAdsOrb>},
                                      {"CloseTheAdsPanel", &callOperation<ShowAdForOrb, &ShowAdForOrb::CloseTheAdsPanel>}};
  return ops;
}

void ShowAdForOrb::ShowAdsOrb() { INSTANCE(odullureklamOrb).OdulluReklamgoster(); }

void ShowAdForOrb::CloseTheAdsPanel() {
  AdsPanel->setActive(false);
  Pause::applyFreeze(runtime());
}
