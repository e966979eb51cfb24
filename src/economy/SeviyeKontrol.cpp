// Upgrade levels: first-frame load, the refresh routine, and the purchase.
#include "economy/SeviyeKontrol.h"

#include <cstdio>

#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/world.h"

// Their first values and their load are those of the profile mirror table.
int JetPackSeviyeKontrol::jetPacksev;
int MagnetSeviyeKontrol::magnetsev;

namespace {
constexpr float kRefreshDelay = 0.01f;
}  // namespace

// Goes through the active world's store and takes the kind as an argument, so the static Update
// methods can call it without a component.
void SeviyeKontrol::reload(const LevelKind& kind) { *kind.level = World::active().store().getInt(kind.key); }
void JetPackSeviyeKontrol::UpdateJetPackSeviye() { reload(kind()); }
void MagnetSeviyeKontrol::UpdateMagnetSeviye() { reload(kind()); }

void SeviyeKontrol::logLevel(int level) {
  char line[40];
  std::snprintf(line, sizeof line, "%s%d", kind_.logPrefix, level);
  log().debug(line);
}

void SeviyeKontrol::start() {
  PreferenceStore& store = profile();
  if (store.hasKey(kind_.key)) {
    *kind_.level = store.getInt(kind_.key);
  } else {
    // A profile without the key gets level 8 written, so the read below finds a value either way.
    store.setInt(kind_.key, kFirstLevel);
  }
  *kind_.level = store.getInt(kind_.key);
  logLevel(*kind_.level);
  startRoutine(SeviyeKontrolEt());
}

Routine SeviyeKontrol::SeviyeKontrolEt() {
  // The first call only asks for the delay; the second does the work and ends. The level is read
  // after the wait, so a routine started just before a purchase still shows its result.
  return [this, waited = false]() mutable {
    if (!waited) {
      waited = true;
      return kRefreshDelay;
    }
    int level = *kind_.level;
    char price[16];
    auto showPrice = [&](int i) {
      std::snprintf(price, sizeof price, "%d", kPrices[i]);
      fiyatText->setText(price);
    };
    if (level <= kFirstLevel + 1) showPrice(0);
    // Level 12 lights the first two pictures and leaves the third price, 2000, on the label; level
    // 18 lights all five, and the label is then hidden.
    for (int i = 0; i < 5; ++i) {
      if (level < kFirstLevel + kStep * (i + 1)) break;
      resim[i]->setActive(true);
      if (i < 4) showPrice(i + 1);
    }
    if (level >= kLastLevel) fiyatText->gameObject().setActive(false);
    return kRoutineDone;
  };
}

void SeviyeKontrol::upgrade() {
  startRoutine(SeviyeKontrolEt());
  PreferenceStore& store = profile();
  if (store.getInt(kind_.key) >= kLastLevel) return;
  int level = *kind_.level;
  int gold = ToplamAltin::coins;
  // Row 0 takes any level up to 8; the others their exact level.
  int row = -1;
  // Level 12 fits only row 2, at 2000 gold. Short gold leaves row at -1, and the search still
  // stops there, as no later row can fit.
  for (int i = 0; i < 5; ++i) {
    bool levelFits = i == 0 ? level <= kFirstLevel : level == kFirstLevel + kStep * i;
    if (levelFits && gold >= kPrices[i]) row = i;
    if (levelFits) break;
  }
  if (row < 0) return;
  logLevel(level);
  resim[row]->setActive(true);
  // The gold and the level are saved together or not at all.
  PreferenceStore::Transaction purchase(store);
  store.setInt(ToplamAltin::Coins, debitTotal(gold, kPrices[row]));
  ToplamAltin::UpdateCoins();
  store.setInt(kind_.key, creditTotal(level, kStep));
  reload(kind_);
}
