// Gift chest.
#include "economy/OyunSonuHediye.h"

#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/preference_store.h"
#include "platform/random.h"

void OyunSonuHediye::SandikAc() {
  kapaliSandik->setActive(false);
  acikSandik->setActive(true);
  sandikSesi->play();
  int r = random().range(0, 30);
  if (r <= 10) {
    Algoritma1();
  } else if (r <= 20) {
    Algoritma2();
  } else {
    Algoritma3();
  }
}

void OyunSonuHediye::Algoritma1() {
  int s = random().range(0, 20);
  if (s <= 10) {
    gold(AltinResim100, 100);
  } else {
    diamonds(ElmasResim2, 2);
  }
}

void OyunSonuHediye::Algoritma2() {
  int s = random().range(0, 40);
  if (s <= 10) {
    gold(AltinResim150, 150);
  } else if (s <= 20) {
    gold(AltinResim250, 250);
  } else if (s <= 30) {
    diamonds(ElmasResim3, 3);
  } else {
    diamonds(ElmasResim5, 5);
  }
}

void OyunSonuHediye::Algoritma3() {
  int s = random().range(0, 40);
  if (s <= 10) {
    gold(AltinResim500, 500);
  } else if (s <= 20) {
    gold(AltinResim750, 750);
  } else if (s <= 30) {
    diamonds(ElmasResim5, 5);
  } else {
    diamonds(ElmasResim8, 8);
  }
}

void OyunSonuHediye::gold(GameObject* picture, int amount) {
  picture->setActive(true);
  ToplamAltin::CreditCoins(amount);
}

void OyunSonuHediye::diamonds(GameObject* picture, int amount) {
  picture->setActive(true);
  ElmasControl::elmas = creditTotal(ElmasControl::elmas, amount);
  profile().setInt(ElmasControl::Elmaslar, ElmasControl::elmas);
  ElmasControl::UpdateElmaslar();
}
