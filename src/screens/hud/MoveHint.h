// The first-run hint: until the player has made each move once (jump, roll, left, right), and at
// most until the first run ends, the run shows how to make the ones still to come, in the words of
// the device last used: key caps until a finger or a pad is seen, swipes on a touch screen, pad
// buttons on a gamepad. The start prompt speaks the same device's words. The moves made are kept
// in the profile; the settings can turn the hint off or show it again.
#pragma once

#include <array>

#include "platform/ui.h"

class MoveHint : public Component {
 public:
  COMPONENT(MoveHint)
  void snapshot(FieldWriter& out) const override;
  void lateUpdate() override;

  Image* panel = nullptr;
  // The panel's place holding all four lines; it shrinks from its bottom to the lines still shown.
  UiPlace fullPanel;
  // One line per move, in the order jump, roll, left, right.
  std::array<Label*, 4> lines{};
  // The places the lines still shown take in turn, so the moves to come close up.
  std::array<UiPlace, 4> slots{};
  // The start prompt's words.
  Label* prompt = nullptr;

 private:
  void noticeMoves();
  void endWithTheRun();
  void show();
  void closeUp(int shownLines);

  bool runEnded_ = false;
  bool wasJumping_ = false;
  bool wasRolling_ = false;
  int lane_ = -1;
};
