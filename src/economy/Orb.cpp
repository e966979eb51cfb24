// Orb button, orb ad offer and market.
#include "economy/Orb.h"

#include "ads/RewardedAdHandler.h"
#include "core/run_events.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/runtime.h"
#include "player/PlayerScript.h"
#include "screens/Pause.h"

Orb* Orb::instance = nullptr;
ShowAdForOrb* ShowAdForOrb::instance = nullptr;

std::span<const Operation> Orb::operations() const {
  static constexpr Operation ops[] = {{"OrbAktifEt", &callOperation<Orb, &Orb::OrbAktifEt>}};
  return ops;
}

void Orb::OrbAktifEt() {
  if (OrbController::toplamOrb < 1) {
    ShowAdForOrb::instance->AdsPanel->setActive(true);
    Pause::applyFreeze(runtime());
    return;
  }
  PlayerScript& runner = *PlayerScript::instance;
  runner.isOrbTrueOldumu = true;
  runner.isOrbActive = true;
  if (runner.orb) runner.orb->setActive(true);
  orbButton->setActive(false);
  runtime().store().setInt(OrbController::ToplamOrb, debitTotal(OrbController::toplamOrb, 1));
  OrbController::UpdateOrb();
  RunEvents::tell(RunEvent::OrbRaised);
}

std::span<const Operation> ShowAdForOrb::operations() const {
  static constexpr Operation ops[] = {{"ShowAdsOrb", &callOperation<ShowAdForOrb, &ShowAdForOrb::ShowAdsOrb>},
                                      {"CloseTheAdsPanel", &callOperation<ShowAdForOrb, &ShowAdForOrb::CloseTheAdsPanel>}};
  return ops;
}

void ShowAdForOrb::ShowAdsOrb() { odullureklamOrb::instance->OdulluReklamgoster(); }

void ShowAdForOrb::CloseTheAdsPanel() {
  AdsPanel->setActive(false);
  Pause::applyFreeze(runtime());
}

std::span<const Operation> Market::operations() const {
  static constexpr Operation ops[] = {
      {"Orb_Al_Altin_Ile", &callOperation<Market, &Market::Orb_Al_Altin_Ile>},
      {"Orb_Al_Elmas_Ile", &callOperation<Market, &Market::Orb_Al_Elmas_Ile>},
      {"BirinciMarketiGoster", &callOperation<Market, &Market::BirinciMarketiGoster>},
      {"IkinciMarketiGoster", &callOperation<Market, &Market::IkinciMarketiGoster>},
      {"MarketiGizle", &callOperation<Market, &Market::MarketiGizle>}};
  return ops;
}

void Market::Orb_Al_Altin_Ile() {
  if (ToplamAltin::coins < kOrbGoldPrice) return;
  runtime().store().setInt(ToplamAltin::Coins, debitTotal(ToplamAltin::coins, kOrbGoldPrice));
  ToplamAltin::UpdateCoins();
  runtime().store().setInt(OrbController::ToplamOrb, creditTotal(OrbController::toplamOrb, 1));
  OrbController::UpdateOrb();
}

void Market::Orb_Al_Elmas_Ile() {
  if (ElmasControl::elmas < kOrbsDiamondPrice) return;
  runtime().store().setInt(ElmasControl::Elmaslar, debitTotal(ElmasControl::elmas, kOrbsDiamondPrice));
  ElmasControl::UpdateElmaslar();
  runtime().store().setInt(OrbController::ToplamOrb, creditTotal(OrbController::toplamOrb, kOrbsForDiamonds));
  OrbController::UpdateOrb();
}

void Market::BirinciMarketiGoster() {
  MarketPanel->setActive(true);
  IkinciMarketPanel->setActive(false);
}

void Market::IkinciMarketiGoster() {
  MarketPanel->setActive(false);
  IkinciMarketPanel->setActive(true);
}

void Market::MarketiGizle() {
  MarketPanel->setActive(false);
  IkinciMarketPanel->setActive(false);
}
