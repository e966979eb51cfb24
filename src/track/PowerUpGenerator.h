// Places one power-up at a time at the front of the chain, drawn by the power-ups' weights.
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

  // What it may place: each power-up's pickup and its share of the draws; wired by the run scene
  // from the power-up table.
  struct Offer {
    Template pickup;
    int weight = 1;
  };
  std::vector<Offer> powerUps;
  bool isPowerOnScreen = false;
};
