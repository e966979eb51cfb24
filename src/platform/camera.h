// A camera: its placement is the object's transform; the window renders from the main one.
#pragma once

#include <cmath>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/renderer.h"

class Camera final : public Component {
 public:
  COMPONENT(Camera)
  void awake() override;
  void onDestroy() override;
  void snapshot(FieldWriter& out) const override {
    Vec3 p = transform().position();
    out.field("x", p.x);
    out.field("y", p.y);
    out.field("z", p.z);
  }
  bool main = false;  // the one the window draws from
  // Degrees from the bottom of the view to the top.
  float fieldOfView = 60;
  // On a screen narrower than this (width over height) the view widens, so that what this aspect
  // shows from side to side stays in view; 0 keeps the field of view on every screen.
  float narrowestAspect = 0;
  float farClip = 400;

  // The field of view from bottom to top on a screen of this aspect.
  float verticalFieldOfView(float aspect) const {
    if (aspect <= 0 || aspect >= narrowestAspect) return fieldOfView;
    float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * narrowestAspect / aspect;
    return glm::degrees(2 * std::atan(halfTan));
  }
  // Added to the eye where the frame is drawn from, never to the transform: a shake is seen, not played.
  Vec3 shake{0, 0, 0};
  // Seen, not played, too: where the frame is drawn from moves by `pullBack` and looks `pullTilt`
  // degrees further down (the pull-back after a crash).
  Vec3 pullBack{0, 0, 0};
  float pullTilt = 0;
  Placement previous;
};
