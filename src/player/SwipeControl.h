// Turns each press-and-release of the primary pointer into at most one swipe command for the runner,
// and each direction of a gamepad (D-pad or left stick) into one. With the swipe response set to
// act as the finger moves, a press decides the frame it has moved the swipe's distance, and the
// rest of that press gives nothing.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

enum class SwipeDirection : int { Up = 0, Left = 1, Right = 2, Down = 3 };

class SwipeControl : public Component {
 public:
  static constexpr float kMinSwipePixels = 20;

  COMPONENT(SwipeControl)
  void snapshot(FieldWriter& out) const override;
  void update() override;

  Vec2 touchStartingPos{0, 0};
  Vec2 touchEndingPos{0, 0};
  // Whether a press decides as it moves; the run scene wires it to the player's setting.
  bool (*actOnMove)() = [] { return false; };

 private:
  void evaluateRelease();
  // The press down now has given its command (or its chance at one) before its lift.
  bool decided_ = false;
  void Swiped(SwipeDirection direction);
};

// The angle in degrees, 0 to 180, between a swipe and the screen's left direction.
float angleFromLeft(Vec2 swipe);
