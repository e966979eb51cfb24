// Gift chest.
#include "economy/OyunSonuHediye.h"

#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/preference_store.h"
#include "platform/random.h"

namespace {
using C = OyunSonuHediye;
// Picks a chest prize from constant tables. SandikAc draws the tier, give draws the prize within
// it, and gold or diamonds shows the picture and credits the amount. In each table the upTo values
// rise and the last one is draws - 1, so the low tier gives 100 gold for draws 0 to 10 and 2
// diamonds for 11 to 19.
constexpr OyunSonuHediye::Prize kLow[] = {{10, true, 100, &C::AltinResim100}, {19, false, 2, &C::ElmasResim2}};
constexpr OyunSonuHediye::Prize kMiddle[] = {{10, true, 150, &C::AltinResim150},
                                              {20, true, 250, &C::AltinResim250},
                                              {30, false, 3, &C::ElmasResim3},
                                              {39, false, 5, &C::ElmasResim5}};
constexpr OyunSonuHediye::Prize kHigh[] = {{10, true, 500, &C::AltinResim500},
                                            {20, true, 750, &C::AltinResim750},
                                            {30, false, 5, &C::ElmasResim5},
                                            {39, false, 8, &C::ElmasResim8}};
constexpr OyunSonuHediye::Tier kTiers[] = {{20, kLow}, {40, kMiddle}, {40, kHigh}};
}  // namespace

void OyunSonuHediye::SandikAc() {
  kapaliSandik->setActive(false);
  acikSandik->setActive(true);
  sandikSesi->play();
  int r = random().range(0, 30);
  // Of the 30 values 0 to 29, 11 open the low tier, 10 the middle and 9 the high.
  if (r <= 10) {
    Algoritma1();
  } else if (r <= 20) {
    Algoritma2();
  } else {
    Algoritma3();
  }
}

void OyunSonuHediye::Algoritma1() { give(kTiers[0]); }
void OyunSonuHediye::Algoritma2() { give(kTiers[1]); }
void OyunSonuHediye::Algoritma3() { give(kTiers[2]); }

// One draw s in [0, draws): the first prize whose upTo reaches s, the last taking the rest.
void OyunSonuHediye::give(const Tier& tier) {
  int s = random().range(0, tier.draws);
  const Prize* prize = &tier.prizes.back();
  for (const Prize& p : tier.prizes) {
    if (s > p.upTo) continue;
    prize = &p;
    break;
  }
  // The tables hold member pointers, so they can be constant and are bound to this chest's own
  // pictures only here.
  GameObject* picture = this->*prize->picture;
  prize->gold ? gold(picture, prize->amount) : diamonds(picture, prize->amount);
}

void OyunSonuHediye::gold(GameObject* picture, int amount) {
  picture->setActive(true);
  ToplamAltin::CreditCoins(amount);
}

void OyunSonuHediye::diamonds(GameObject* picture, int amount) {
  picture->setActive(true);
  ElmasControl::elmas = creditTotal(ElmasControl::elmas, amount);
  // Stores the counter's already raised total, so the credit above must come first.
  profile().setInt(ElmasControl::Elmaslar, ElmasControl::elmas);
  ElmasControl::UpdateElmaslar();
}
