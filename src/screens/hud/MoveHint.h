// The first-run hint: until the player has made each move once (jump, roll, left, right), the run
// shows how to make the ones still to come, in the words of the device last used: swipes on a
// touch screen, key caps on a keyboard, pad buttons on a gamepad. The moves made are kept in the
// profile; the settings can turn the hint off or show it again.
#pragma once

#include <array>

#include "platform/ui.h"

class MoveHint : public Component {
 public:
  enum Device { kTouch, kKeyboard, kPad };

  COMPONENT(MoveHint)
  void snapshot(FieldWriter& out) const override;
  void lateUpdate() override;

  GameObject* panel = nullptr;
  // One line per move, in the order jump, roll, left, right.
  std::array<Label*, 4> lines{};

 private:
  void noticeDevice();
  void noticeMoves();
  void show();

  Device device_ = kTouch;
  bool runEnded_ = false;
  bool wasJumping_ = false;
  bool wasRolling_ = false;
  int lane_ = -1;
};
