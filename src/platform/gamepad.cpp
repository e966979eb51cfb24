// Pad readings into presses.
#include "platform/gamepad.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kStickPush = 0.5f;
constexpr float kStickRest = 1.0f / 3;
}  // namespace

void PadPresses::read(const PadReading& now, Input& input) {
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) {
    // Nothing counts as held before the first reading, so a button already down then makes a
    // press.
    if (now.held[i] && !last_.held[i]) input.pressPad(static_cast<PadButton>(i));
  }
  float x = now.stickX, y = now.stickY;
  float lean = std::max(std::abs(x), std::abs(y));
  if (!stickOut_ && lean > kStickPush) {
    stickOut_ = true;
    // An exact diagonal counts as vertical: x and y both 0.7 press Down.
    bool across = std::abs(x) > std::abs(y);
    input.pressPad(across ? (x > 0 ? PadButton::Right : PadButton::Left) : (y > 0 ? PadButton::Down : PadButton::Up));
  } else if (stickOut_ && lean < kStickRest) {
    // Between the two limits the state stays, so a stick wavering from 0.4 to 0.6 presses once.
    stickOut_ = false;
  }
  last_ = now;
}
