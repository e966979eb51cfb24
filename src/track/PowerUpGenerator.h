// Places one power-up at a time at the front of the chain: a magnet, a jetpack or a diamond.
#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/instance.h"
#include "platform/template.h"

class PowerUpGenerator : public Component {
 public:
  PUBLISHED_COMPONENT(PowerUpGenerator)
  void snapshot(FieldWriter& out) const override { WRITE_FIELD(out, isPowerOnScreen); }
  void GenerateRandomPower(Vec3 pos);

  std::vector<Template> powerUps;
  bool isPowerOnScreen = false;
};
