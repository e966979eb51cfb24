// Interstitial ad.
#include "ads/gecisreklami.h"

#include <algorithm>

#include "ads/ad_log.h"
#include "platform/ads.h"
#include "platform/time.h"

// Keeps an interstitial going through its callbacks: a request creates the ad and wires four
// handlers to it, a failed load sets a due time that update() polls, and closing the ad requests
// the next one.
void gecisreklami::snapshot(FieldWriter& out) const {
  out.field("loaded", InterGecisReklami && InterGecisReklami->isLoaded());
  out.field("retryDelay", static_cast<float>(retryDelay_));
}

void gecisreklami::RequestGecis() {
  // Clearing the due time first keeps update() from requesting again on each frame while this load
  // is under way.
  retryAt_ = -1;
  Reklamid = AndroidGecisReklamKimligi;
  InterGecisReklami = ads().createInterstitial(Reklamid, this);
  InterGecisReklami->onLoaded = [this] { yuklendimi(); };
  InterGecisReklami->onFailedToLoad = [this](const AdError& e) { yuklemedesorunvar(e); };
  InterGecisReklami->onOpening = [this] { acildi(); };
  InterGecisReklami->onClosed = [this] { kapatildi(); };
  InterGecisReklami->load(AdRequest{});
}

void gecisreklami::GameOver() {
  if (InterGecisReklami && InterGecisReklami->isLoaded()) {
    InterGecisReklami->show();
  } else {
    RequestGecis();
  }
}

void gecisreklami::ReklamiAc() {
  GameOver();
  RequestGecis();
}

void gecisreklami::update() {
  if (retryAt_ >= 0 && time().unscaledTime >= retryAt_) RequestGecis();
}

void gecisreklami::log(std::string_view text) {
  if (logkaydim) appendAdLog(*logkaydim, text);
}

void gecisreklami::yuklendimi() {
  retryDelay_ = kFirstRetryDelay;
  if (logkaydim) logkaydim->setText("Reklam yüklendi\n");
}

void gecisreklami::yuklemedesorunvar(const AdError&) {
  log("Reklam yüklenemedi\n");
  // The wait is used before it is doubled, so failures in a row wait 1, 2, 4, 8, 16, 32 and then
  // 60 s, where min() cuts 64.
  retryAt_ = time().unscaledTime + retryDelay_;
  retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
}

void gecisreklami::acildi() { log("Reklam Açıldı\n"); }

void gecisreklami::kapatildi() {
  log("Reklam kapatıldı\n");
  RequestGecis();
}
