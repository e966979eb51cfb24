// Gamepads: what a front end reads of one (its buttons and left stick), and the presses that
// consecutive readings make. How a pad is read differs by platform: each has a file of its own.
#pragma once

#include <array>

#include "platform/input.h"

struct PadReading {
  std::array<bool, static_cast<int>(PadButton::Count)> held{};  // the D-pad's directions among them
  float stickX = 0, stickY = 0;                                   // the left stick, -1 to 1, y down
};

// Queues a press for each button that went down and for each push of the stick past half way
// (the direction it leans most); a push counts again once the stick is back under a third.
class PadPresses {
 public:
  void read(const PadReading& now, Input& input);

 private:
  PadReading last_;
  bool stickOut_ = false;
};

// The first connected pad that has a standard button layout; false (and `out` untouched) when none.
// Desktop: GLFW's gamepad API and its mapping database. Browser: the Gamepad API.
bool readGamepad(PadReading& out);
