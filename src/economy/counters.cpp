// Counter loads and labels.
#include "economy/counters.h"

#include <cstdio>

#include "core/Game.h"
#include "economy/credit.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/world.h"

// Their first values and their load are those of the profile mirror table.
int ToplamAltin::coins;
int ElmasControl::elmas;
int OrbController::toplamOrb;

namespace {
// Looked up on each call, so the counters follow whichever world is active at that moment.
PreferenceStore& store() { return World::active().store(); }

void logTotal(Log& log, const char* prefix, int value) {
  char line[48];
  std::snprintf(line, sizeof line, "%s%d", prefix, value);
  log.debug(line);
}
}  // namespace

void showCounter(Label& label, int value) {
  // Fits the widest int: a space, a sign, ten digits and the terminator take 13 of the 16 bytes.
  char text[16];
  std::snprintf(text, sizeof text, " %d", value);
  label.setText(text);
}

void ToplamAltin::UpdateCoins() { coins = store().getInt(Coins); }
void ToplamAltin::CreditCoins(int gain) {
  // Adds to the mirror, not to the stored total, so coins must be current before a credit: a
  // mirror of 100 and a gain of 20 store 120 whatever the key held.
  coins = creditTotal(coins, gain);
  store().setInt(Coins, coins);
  UpdateCoins();
}
void ToplamAltin::update() { showCounter(*toplamAltinText, coins); }

void ElmasControl::UpdateElmaslar() { elmas = store().getInt(Elmaslar); }
void ElmasControl::start() {
  UpdateElmaslar();
  logTotal(log(), "Toplam Elmas: ", elmas);
}
void ElmasControl::update() { showCounter(*elmaslarText, elmas); }

void OrbController::UpdateOrb() { toplamOrb = store().getInt(ToplamOrb); }
void OrbController::start() {
  UpdateOrb();
  logTotal(log(), "Toplam Orb: ", toplamOrb);
}
void OrbController::update() { showCounter(*orbText, toplamOrb); }

// The fallback is this component's own bestScore, 0 by default, used when no score is stored.
void HighScore::start() { Game::bestScore = store().getInt(ProfileKeys::BestScore, bestScore); }

void HighScore::update() {
  char text[40];
  // Reads the store on each update rather than Game::bestScore, so a newly stored score shows
  // without a reload.
  std::snprintf(text, sizeof text, "High Score : %d", store().getInt(ProfileKeys::BestScore));
  highScoreText->setText(text);
}
