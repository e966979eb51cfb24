// The orb button: spends one orb on the runner's shield, or, with none left, opens the offer of an
// ad for one (ShowAdForOrb) with the run frozen behind it.
#pragma once

#include "platform/game_object.h"

class Orb : public Component {
 public:
  static Orb* instance;
  const char* className() const override { return "Orb"; }
  std::span<const Operation> operations() const override;
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OrbAktifEt();

  GameObject* orbButton = nullptr;
};
