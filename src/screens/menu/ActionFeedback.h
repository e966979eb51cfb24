// What a tap on a screen's buttons is told back: a button whose action cannot succeed now looks
// disabled, and a tap on it says why in a short message above it while the button shakes (no
// shake with reduced motion). Each guarded button has a test that names the reason, or none.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui.h"

// Why an action cannot succeed now; null when it can.
using RefusalTest = std::function<const char*()>;

inline constexpr const char* kNotEnoughGold = "Not enough gold";
inline constexpr const char* kNotEnoughDiamonds = "Not enough diamonds";
inline constexpr const char* kHighestLevel = "Highest level reached";

class ActionFeedback : public Component, public PressWatcher {
 public:
  static constexpr double kMessageSeconds = 1.6;
  static constexpr double kShakeSeconds = 0.35;
  static constexpr float kShakeWidth = 5;  // layout units each way

  COMPONENT(ActionFeedback)
  void snapshot(FieldWriter& out) const override;
  void onDestroy() override;
  void update() override;
  // After every step that can change a total, so the look is that of the frame's outcome.
  void lateUpdate() override;
  void pressing(Button& button) override { tell(button); }
  void guard(Button& button, RefusalTest test);
  // Says why the guarded button cannot act now, as a tap on it does; nothing when it can.
  void tell(Button& button);
  // The button now shaking; null when none is.
  const Button* shaking() const { return shaken_; }

  Label* message = nullptr;

 private:
  struct Guard {
    Button* button;
    RefusalTest test;
  };
  void stopShake();
  void moveBy(Vec2 by);

  std::vector<Guard> guards_;
  Button* shaken_ = nullptr;
  const Button* refused_ = nullptr;  // the button the message is about
  // The places of the shaken button's parts, and where each rests.
  std::vector<UiPlace*> moved_;
  std::vector<UiPlace> rests_;
  double shakeLeft_ = 0;
  double messageLeft_ = 0;
};
