// Small movers of the scenery: a constant drift, a spin, the plane's propeller, the plane model's
// one-time turn, and the hand-over of the world-bend vector to the track's material.
#pragma once

#include "platform/component.h"
#include "platform/instance.h"
#include "platform/math.h"

class Transform;
class GameObject;

class SimpleTranslation : public Component {
 public:
  COMPONENT(SimpleTranslation)
  void update() override;
  Vec3 direction{0, 0, 0};
  float speed = 1;
};

class RotationScript : public Component {
 public:
  COMPONENT(RotationScript)
  void start() override;
  void fixedUpdate() override;
  bool rotate = false;
  float speed = 1;  // degrees per physics step
  Transform* myTransform = nullptr;
};

class Plane : public Component {
 public:
  PUBLISHED_COMPONENT(Plane)
  void update() override;
  GameObject* prop = nullptr;
  GameObject* propBlured = nullptr;
  bool engenOn = false;
};

class ucak_rotation : public Component {
 public:
  COMPONENT(ucak_rotation)
  void start() override;
};

class SetShaderOffsets : public Component {
 public:
  COMPONENT(SetShaderOffsets)
  void start() override;
};
