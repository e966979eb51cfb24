// A camera: its placement is the object's transform; the window renders from the main one.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/renderer.h"

class Camera : public Component {
 public:
  const char* className() const override { return "Camera"; }
  void awake() override;
  void onDestroy() override;
  void snapshot(FieldWriter& out) const override {
    Vec3 p = transform().position();
    out.field("x", p.x);
    out.field("y", p.y);
    out.field("z", p.z);
  }
  bool main = false;  // the one the window draws from
  float fieldOfView = 60;
  float farClip = 400;
  Placement previous;
};
