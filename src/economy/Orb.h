// The orb button: spends one orb on the runner's shield, or, with none left, opens the offer of an
// ad for one (ShowAdForOrb) with the run frozen behind it.
#pragma once

#include "platform/game_object.h"
#include "platform/instance.h"

class Orb : public Component {
 public:
  PUBLISHED_COMPONENT(Orb)
  OPERATIONS(OrbAktifEt)
  void OrbAktifEt();

  GameObject* orbButton = nullptr;
};
