// Places one power-up at a time at the front of the chain: a magnet, a jetpack or a diamond.
#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/template.h"

class PowerUpGenerator : public Component {
 public:
  static PowerUpGenerator* instance;

  const char* className() const override { return "PowerUpGenerator"; }
  void snapshot(FieldWriter& out) const override { WRITE_FIELD(out, isPowerOnScreen); }
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void GenerateRandomPower(Vec3 pos);

  std::vector<Template> powerUps;
  bool isPowerOnScreen = false;
};
