// Swipe sectors: left and right within 45 degrees of the axis, up the 90 degrees between them,
// down from 67.5 to 135 degrees; down-left diagonals between 45 and 67.5 give nothing.
#include "player/SwipeControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/Game.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/portable_math.h"
#include "player/PlayerScript.h"

// Turns pointer gestures and pad directions into the runner's four commands. A press stores its
// starting point; the end point, taken at the lift or once the pointer has moved far enough, gives
// a vector whose angle from the left and vertical sign pick the direction. A flag keeps one press
// from being evaluated twice. The angle of a near-zero vector is given as 0, but evaluateRelease()
// drops short swipes before asking for it.
float angleFromLeft(Vec2 d) {
  float lengths = glm::length(d);
  if (lengths < 1e-15f) return 0;
  float cosine = std::clamp(glm::dot(d, Vec2{-1, 0}) / lengths, -1.0f, 1.0f);
  return portable::acos(cosine) * 57.29578f;
}

void SwipeControl::update() {
  const Input& in = input();
  // A pad's directions are swipes of their own.
  static constexpr std::pair<PadButton, SwipeDirection> kPad[] = {{PadButton::Up, SwipeDirection::Up},
                                                                  {PadButton::Left, SwipeDirection::Left},
                                                                  {PadButton::Right, SwipeDirection::Right},
                                                                  {PadButton::Down, SwipeDirection::Down}};
  for (auto [pad, direction] : kPad) {
    if (in.padWentDown(pad) && Game::gameState == GameState::Playing) Swiped(direction);
  }
  if (in.pointerWentDown()) {
    touchStartingPos = in.pointerPosition();
    decided_ = false;
    return;
  }
  if (in.pointerWentUp()) {
    if (!decided_) evaluateRelease();
    decided_ = false;
  } else if (in.pointerHeld() && !decided_ && actOnMove() &&
             glm::length(in.pointerPosition() - touchStartingPos) >= kMinSwipePixels) {
    // Set whatever the evaluation finds, so a diagonal without a direction also uses up the press
    // and its lift gives nothing more.
    decided_ = true;
    evaluateRelease();
  }
}

// The pointer's position now decides: at its lift, or where it has moved to.
void SwipeControl::evaluateRelease() {
  // The runner's commands do not look at the game state, so a swipe has to be held back here.
  if (Game::gameState != GameState::Playing) return;
  touchEndingPos = input().pointerPosition();
  Vec2 d = touchEndingPos - touchStartingPos;
  if (glm::length(d) < kMinSwipePixels) return;
  float a = angleFromLeft(d);
  // The angle is the same above and below the horizontal axis, so the sign of the vertical move
  // has to tell up from down.
  bool up = touchEndingPos.y > touchStartingPos.y;
  // A move of (30, 60) has an angle of about 117 and goes up, so it is Up. A move of (-30, -40)
  // has about 53 and goes down, so it matches no direction and is logged.
  if (a < 45) {
    Swiped(SwipeDirection::Left);
  } else if (up && a < 135) {
    Swiped(SwipeDirection::Up);
  } else if (!up && a >= 67.5f && a < 135) {
    Swiped(SwipeDirection::Down);
  } else if (a >= 135) {
    Swiped(SwipeDirection::Right);
  } else {
    char line[64];
    std::snprintf(line, sizeof line, "swipe without direction, angle %g", static_cast<double>(a));
    log().error(line);
  }
}

void SwipeControl::Swiped(SwipeDirection direction) {
  PlayerScript* runner = PlayerScript::instance.get();
  // Without a runner the swipe is dropped.
  if (!runner) return;
  switch (direction) {
    case SwipeDirection::Up: runner->UpSwiped(); break;
    case SwipeDirection::Left: runner->LeftSwiped(); break;
    case SwipeDirection::Right: runner->RightSwiped(); break;
    case SwipeDirection::Down: runner->DownSwiped(); break;
  }
}

void SwipeControl::snapshot(FieldWriter& out) const {
  out.field("touchStartingPosX", touchStartingPos.x);
  out.field("touchStartingPosY", touchStartingPos.y);
  out.field("touchEndingPosX", touchEndingPos.x);
  out.field("touchEndingPosY", touchEndingPos.y);
}
