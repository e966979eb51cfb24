// Shows one object exactly while another is hidden: "MAX" where an upgrade's price was.
#pragma once

#include "platform/game_object.h"

class ShownInsteadOf : public Component {
 public:
  COMPONENT(ShownInsteadOf)
  void lateUpdate() override { shown->setActive(!instead->activeSelf()); }

  GameObject* shown = nullptr;
  GameObject* instead = nullptr;
};
