// The orb market.
#include "economy/Market.h"

#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/preference_store.h"

// Sells orbs through two purchase methods and switches between two panels. Each purchase checks
// the in-memory counter first and returns with nothing written when it is short; otherwise the
// debit and the credit go into one transaction, each followed by its counter's refresh, so 3
// diamonds become 5 orbs together. Showing one panel hides the other, and hiding turns both off.
void Market::Orb_Al_Altin_Ile() {
  if (ToplamAltin::coins < kOrbGoldPrice) return;
  PreferenceStore::Transaction purchase(profile());
  profile().setInt(ToplamAltin::Coins, debitTotal(ToplamAltin::coins, kOrbGoldPrice));
  ToplamAltin::UpdateCoins();
  profile().setInt(OrbController::ToplamOrb, creditTotal(OrbController::toplamOrb, 1));
  OrbController::UpdateOrb();
}

void Market::Orb_Al_Elmas_Ile() {
  if (ElmasControl::elmas < kOrbsDiamondPrice) return;
  PreferenceStore::Transaction purchase(profile());
  profile().setInt(ElmasControl::Elmaslar, debitTotal(ElmasControl::elmas, kOrbsDiamondPrice));
  ElmasControl::UpdateElmaslar();
  profile().setInt(OrbController::ToplamOrb, creditTotal(OrbController::toplamOrb, kOrbsForDiamonds));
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
