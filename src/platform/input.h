// Input of one frame: keys that went down, the primary pointer, and the touch list.
// Front ends (window, browser, headless script) feed events before the frame; the frame reads them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/math.h"

enum class Key : uint8_t { W, A, S, D, Up, Down, Left, Right, Escape, Count };

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// Parses "W", "Up", "Escape", ...; false for an unknown name.
bool keyFromName(std::string_view name, Key& key);
bool touchPhaseFromName(std::string_view name, TouchPhase& phase);

class Input {
 public:
  static constexpr int kMaxTouches = 10;

  // Events from a front end, for the coming frame.
  void pressKey(Key key) { keys_[static_cast<int>(key)] = true; }
  void pointerDown(Vec2 position);
  void pointerMove(Vec2 position);
  void pointerUp(Vec2 position);
  // A finger; the first finger down also drives the primary pointer.
  void touch(int id, TouchPhase phase, Vec2 position);
  // The app is in the background this frame (the window lost focus, the tab was hidden).
  void setInBackground() { inBackground_ = true; }

  // What the frame reads.
  bool keyWentDown(Key key) const { return keys_[static_cast<int>(key)]; }
  bool pointerWentDown() const { return pointerWentDown_; }
  bool pointerWentUp() const { return pointerWentUp_; }
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool inBackground() const { return inBackground_; }
  std::span<const Touch> touches() const { return {touches_.data(), static_cast<size_t>(touchCount_)}; }

  // The keys of this frame go nowhere (something has taken them).
  void dropKeys() { keys_.fill(false); }
  // After the frame: went-down flags clear, ended touches leave the list, the rest become stationary.
  void endFrame();

 private:
  Touch* findTouch(int id);

  std::array<bool, static_cast<int>(Key::Count)> keys_{};
  bool pointerWentDown_ = false;
  bool pointerWentUp_ = false;
  bool pointerHeld_ = false;
  bool inBackground_ = false;
  Vec2 pointerPosition_{0, 0};
  int primaryTouch_ = -1;
  std::array<Touch, kMaxTouches> touches_{};
  int touchCount_ = 0;
};
