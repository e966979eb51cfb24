// How the menu opens: at normal time, however the scene before left the time scale (a run left
// frozen behind its orb offer), and with its character shop shown when the carousel sent the
// player there for a locked character.
#pragma once

#include "platform/component.h"

class GameObject;

class MenuOpening : public Component {
 public:
  COMPONENT(MenuOpening)
  void start() override;

  GameObject* shopPanel = nullptr;
};
