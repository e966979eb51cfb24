// Flies its object to the runner while the magnet is on and the runner is within reach.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/instance.h"

class GameObject;

class MagnetObject : public Component {
 public:
  static constexpr float kReach = 15;
  static constexpr float kPullSpeed = 50;
  // Whether the runner's magnet is on; wired by the scenes, off while unset.
  static bool (*magnetOn)();

  PUBLISHED_COMPONENT(MagnetObject)
  void update() override;

  // What the magnet shows when it starts (the scene's magnet field).
  Handle<GameObject> magnetObject;
  GameObject* player = nullptr;
  float distance = 0;
};
