// How the menu opens: at normal time, however the scene before left the time scale (a run left
// frozen behind its orb offer), and with the page of its shop open that the character screen's
// tabs asked for.
#pragma once

#include <array>

#include "platform/component.h"
#include "screens/menu/ShopReturn.h"

class GameObject;

class MenuOpening : public Component {
 public:
  COMPONENT(MenuOpening)
  void start() override;

  std::array<GameObject*, ShopReturn::kPages> shopPages{};
};
