// Spins a coin about its own up axis.
#pragma once

#include "platform/component.h"

class GameObject;

class CoinScript : public Component {
 public:
  static constexpr float kDegreesPerSecond = 150;
  COMPONENT(CoinScript)
  void update() override;

  GameObject* coinRenderer = nullptr;
  float speed = 50;
};
