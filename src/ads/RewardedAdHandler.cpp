// Rewarded ad handlers.
#include "ads/RewardedAdHandler.h"

#include <cstdio>

#include "ads/ad_log.h"
#include "economy/Orb.h"
#include "economy/ShowAdForOrb.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/preference_store.h"

// Takes one rewarded ad through its life: a request creates the ad, ties its events to this
// handler and then loads it, and those events drive the buttons, the log and the reward. The
// callbacks are set before the load so that an answer during it finds them. A failure to show
// leads to a new request, and so does a close unless the subclass declines it, while a failed load
// only changes the buttons. Subclasses supply the reward itself.
void RewardedAdHandler::RequestOdulluReklam() {
  Reklamid = AndroidOdulluReklamKimligi;
  OdulluReklamim = ads().createRewarded(Reklamid, this);
  OdulluReklamim->onLoaded = [this] { yuklendimi(); };
  OdulluReklamim->onFailedToLoad = [this](const AdError& e) { failedToLoad(e); };
  OdulluReklamim->onOpening = [this] { acildi(); };
  OdulluReklamim->onFailedToShow = [this](const AdError& e) { acildimi(e); };
  OdulluReklamim->onUserEarnedReward = [this](const AdReward& r) { videoyuizlediOduluHaketti(r); };
  OdulluReklamim->onClosed = [this] { kapatildi(); };
  OdulluReklamim->load(AdRequest{});
  showButtons(kLoadingText);
}

void RewardedAdHandler::OdulluReklamgoster() {
  if (!isLoaded()) return;
  OdulluReklamim->show();
  showButtons(kLoadingText);
}

void RewardedAdHandler::showButtons(const char* why) {
  // Their own texts, taken before the first change.
  if (readyTexts_.empty()) {
    for (Button* b : buttons) readyTexts_.push_back(b->gameObject().get<Label>()->text());
  }
  bool ready = isLoaded();
  // Index i pairs a button with its saved text, so buttons must not be added or reordered once the
  // texts are taken.
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->interactable = ready;
    buttons[i]->gameObject().get<Label>()->setText(ready ? readyTexts_[i] : why);
  }
}

void RewardedAdHandler::log(std::string_view text) {
  if (logkaydim) appendAdLog(*logkaydim, text);
}

void RewardedAdHandler::yuklendimi() {
  // Sets the text where the other events append, so the log starts over with each loaded ad.
  if (logkaydim) logkaydim->setText("Reklam yüklendi\n");
  showButtons(kLoadingText);
}

// A no-fill: nothing is logged and nothing is asked again; the buttons say so.
void RewardedAdHandler::failedToLoad(const AdError&) { showButtons(kNoAdText); }

void RewardedAdHandler::acildi() { log("Reklam Açıldı\n"); }

void RewardedAdHandler::acildimi(const AdError&) {
  log("Reklam açılamadı\n");
  RequestOdulluReklam();
}

void RewardedAdHandler::videoyuizlediOduluHaketti(const AdReward& reward) {
  char amount[32];
  // An amount of 1.0 prints as 1. It goes only into the log; grantReward takes no amount.
  std::snprintf(amount, sizeof amount, "%.15g", reward.amount);
  log("Ödülün türü " + reward.type + " Ödülün Miktarı " + amount + " \n");
  grantReward();
}

void RewardedAdHandler::kapatildi() {
  log("Reklam kapatıldı\n");
  if (requestsAfterClose()) {
    RequestOdulluReklam();
  } else {
    showButtons(kNoAdText);
  }
}

void odullureklam::grantReward() { ToplamAltin::CreditCoins(500); }

void OdulluReklam500Altin::grantReward() { ToplamAltin::CreditCoins(500); }

void odullureklam5Elmas::grantReward() {
  profile().setInt(ElmasControl::Elmaslar, creditTotal(ElmasControl::elmas, 5));
  ElmasControl::UpdateElmaslar();
}

void odullureklamOrb::grantReward() {
  profile().setInt(OrbController::ToplamOrb, creditTotal(OrbController::toplamOrb, 1));
  OrbController::UpdateOrb();
  // The orb is stored before the panel closes, and the credit stands even with no panel instance.
  if (ShowAdForOrb::instance) ShowAdForOrb::instance->CloseTheAdsPanel();
}

// Credits nothing itself; without a panel set, the reward does nothing.
void OdulluReklamRandom::grantReward() {
  if (HediyePanel) HediyePanel->setActive(true);
}
