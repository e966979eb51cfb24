// Flies its object to the runner while the magnet is on and the runner is within reach.
#pragma once

#include "platform/component.h"

class GameObject;

class MagnetObject : public Component {
 public:
  static MagnetObject* instance;
  static constexpr float kReach = 15;
  static constexpr float kPullSpeed = 50;
  // Whether the runner's magnet is on; wired by the scenes, off while unset.
  static bool (*magnetOn)();

  const char* className() const override { return "MagnetObject"; }
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void update() override;

  GameObject* magnetObject = nullptr;
  GameObject* player = nullptr;
  float distance = 0;
};
