// The frame's input phase: each queued event goes to what takes it, in order.
// - An ad on screen takes every key, pad button and finger: the back key (Escape, the pad's B)
//   and its close button close it, as on a phone, once its reward is given; before that they ask
//   "Close the ad and lose the reward?" (Close anyway, Keep watching).
// - Otherwise keys, pad buttons, fingers and the pointer reach the frame's input. A press and a
//   release on one button within the click slop click it; a press by name goes where a finger
//   could, and is refused when no finger could reach the button.
// - The arrows, the D-pad and the left stick move a focus ring between the buttons a finger can
//   reach (the nearest one that way); Enter, Space and the pad's A press the one it is on. The
//   first of these keys only shows the ring, on the button nearest the middle of the screen.
#pragma once

#include <string>

#include "platform/input.h"
#include "platform/ui_layout.h"

class Button;
class Component;
class Runtime;

// Why the input phase could not carry out an event that a script asked for.
struct Refusal {
  enum Reason { None, UnknownButton, Covered, NoAd };
  Reason reason = None;
  std::string message;
};

class InputDispatch {
 public:
  // A press that moves further than this many dp is a swipe, not a click.
  static constexpr float kClickSlop = 20;

  explicit InputDispatch(Runtime& rt) : rt_(rt) {}

  // Carries out one event, or says why it could not: a press by name of a button there is no such
  // name for or that no finger reaches, an ad action with no ad on screen.
  Refusal dispatch(const InputEvent& event);

  const UiLayout& layout() const { return layout_; }
  // The ring is shown from the first key or pad button that moves or presses it until a finger
  // or the pointer goes down.
  bool ringShown() const { return ringShown_; }
  // The button the ring is on; null when none can have it (or the ring is on the ad's buttons).
  Button* focused() const { return focused_; }
  // While the ad on screen asks whether to lose its reward: the ring is on Close anyway (else on
  // Keep watching).
  bool closeAnywayFocused() const { return adChoice_ == AdButton::CloseAnyway; }
  // Moves the ring off a button that has gone or been covered, onto one a finger can reach.
  void settleFocus();
  // The element leaves the screen for good.
  void forget(const Component& element);
  // What keeps a finger from the middle of a shown button, as a message names it ("the ad on
  // screen", "\"gameOverPanel\""); empty when nothing does.
  std::string coverOf(const Button& button) const;

 private:
  enum class Direction { Up, Down, Left, Right };
  enum class AdButton { None, Close, CloseAnyway, KeepWatching };
  void adTakes(const InputEvent& event);
  AdButton adButtonAt(Vec2 at) const;
  void pressAd(AdButton button);
  void pointerDown(Vec2 at);
  void pointerUp(Vec2 at);
  void focusKey(const InputEvent& event);
  void navigate(Direction direction);
  void confirm();
  Refusal pressByName(const std::string& name);
  Button* findButton(const std::string& name) const;
  Button* buttonAt(Vec2 at) const;
  bool canFocus(const Button& button) const;
  Button* nearestTo(Vec2 point) const;
  Button* nextFrom(const Button& from, Direction direction) const;

  Runtime& rt_;
  UiLayout layout_;
  Button* pressed_ = nullptr;
  Vec2 pressedAt_{0, 0};
  AdButton adPressed_ = AdButton::None;
  AdButton adChoice_ = AdButton::KeepWatching;  // the answer the ring is on
  bool ringShown_ = false;
  Button* focused_ = nullptr;
};
