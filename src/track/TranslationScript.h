// Swings its object back and forth along a line in its parent's x-y plane, in physics steps.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

class Transform;

class TranslationScript : public Component {
 public:
  COMPONENT(TranslationScript)
  void start() override;
  void fixedUpdate() override;

  float speed = 3;
  bool translate = false;
  float angle = 0;
  float distance = 1;
  float radius = 0;
  int direction = -1;
  Vec2 initialPoint{0, 0};
  Transform* myTransform = nullptr;
  bool startFromBeginning = false;
  bool randomDirection = true;
  int counter = 0;
};
