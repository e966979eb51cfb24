// The gift chest: opened by a tap, it gives one random gold or diamond reward in two draws, a tier
// and then a reward within the tier, and shows the reward's picture.
#pragma once

#include <span>

#include "platform/audio_source.h"
#include "platform/game_object.h"

class OyunSonuHediye : public Component {
 public:
  COMPONENT(OyunSonuHediye)
  OPERATIONS(SandikAc)
  void SandikAc();
  void Algoritma1();
  void Algoritma2();
  void Algoritma3();

  AudioSource* sandikSesi = nullptr;
  GameObject* kapaliSandik = nullptr;
  GameObject* acikSandik = nullptr;
  GameObject* ElmasResim2 = nullptr;
  GameObject* ElmasResim3 = nullptr;
  GameObject* ElmasResim5 = nullptr;
  GameObject* ElmasResim8 = nullptr;
  GameObject* AltinResim100 = nullptr;
  GameObject* AltinResim150 = nullptr;
  GameObject* AltinResim250 = nullptr;
  GameObject* AltinResim500 = nullptr;
  GameObject* AltinResim750 = nullptr;

  // A reward of a tier: the highest draw of the tier that gives it, gold or diamonds, how many, and
  // its picture.
  struct Prize {
    int upTo;
    bool gold;
    int amount;
    GameObject* OyunSonuHediye::*picture;
  };
  // A tier's one draw, in [0, draws), and its rewards by rising upTo.
  struct Tier {
    int draws;
    std::span<const Prize> prizes;
  };

 private:
  void give(const Tier& tier);
  void gold(GameObject* picture, int amount);
  void diamonds(GameObject* picture, int amount);
};
