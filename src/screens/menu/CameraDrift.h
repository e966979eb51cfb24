// The menu's camera drifts slowly about where it stands, looking at one point: the street lives
// behind the buttons. Still with reduced motion.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

class CameraDrift : public Component {
 public:
  static constexpr float kSecondsPerSway = 24;

  COMPONENT(CameraDrift)
  void update() override;

  // Where the camera rests and the point it keeps in the middle of its view, on sideways and on
  // upright screens.
  Vec3 at{0, 0, 0}, uprightAt{0, 0, 0};
  Vec3 lookAt{0, 0, 1}, uprightLookAt{0, 0, 1};
  Vec3 sway{1, 0.3f, 0.6f};  // how far it drifts each way
};
