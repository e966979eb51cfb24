// Places the camera 12 units behind the runner every frame, after all per-frame steps, with a
// sideways lag and a height that follows the ground and the jetpack flight, not ordinary jumps.
#pragma once

#include "platform/component.h"

class Transform;

class CameraFollowScript : public Component {
 public:
  static constexpr float kDistanceBehind = 12;
  static constexpr float kHeightFollowSpeed = 40;

  COMPONENT(CameraFollowScript)
  void snapshot(FieldWriter& out) const override;
  void awake() override;
  void lateUpdate() override;

  Transform* target = nullptr;
  float currentHeight = 0;
  float horizontalSpeed = 2;
  float currentXPos = 0;
  float currentBaseHeight = 0;
  float baseHeight = 0;
};
