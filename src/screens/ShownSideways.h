// Shows an object only while the screen is sideways: a 3D figure beside the menu's columns, which
// the upright arrangement's one column leaves no room for.
#pragma once

#include "platform/game_object.h"
#include "platform/input_dispatch.h"

class ShownSideways : public Component {
 public:
  COMPONENT(ShownSideways)
  void lateUpdate() override { shown->setActive(!inputDispatch().layout().upright()); }

  GameObject* shown = nullptr;
};
