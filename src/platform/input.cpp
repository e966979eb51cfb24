// Input events and their per-frame reading.
#include "platform/input.h"

namespace {
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kKeyNames = {
    "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Escape"};
constexpr std::array<std::string_view, 5> kPhaseNames = {"began", "moved", "stationary", "ended", "canceled"};
}  // namespace

bool keyFromName(std::string_view name, Key& key) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) {
      key = static_cast<Key>(i);
      return true;
    }
  }
  return false;
}

bool touchPhaseFromName(std::string_view name, TouchPhase& phase) {
  for (size_t i = 0; i < kPhaseNames.size(); ++i) {
    if (kPhaseNames[i] == name) {
      phase = static_cast<TouchPhase>(i);
      return true;
    }
  }
  return false;
}

void Input::pointerDown(Vec2 position) {
  pointerWentDown_ = true;
  pointerHeld_ = true;
  pointerPosition_ = position;
}

void Input::pointerMove(Vec2 position) { pointerPosition_ = position; }

void Input::pointerUp(Vec2 position) {
  pointerWentUp_ = true;
  pointerHeld_ = false;
  pointerPosition_ = position;
}

Touch* Input::findTouch(int id) {
  for (int i = 0; i < touchCount_; ++i) {
    if (touches_[i].id == id) return &touches_[i];
  }
  return nullptr;
}

void Input::touch(int id, TouchPhase phase, Vec2 position) {
  Touch* t = findTouch(id);
  if (!t) {
    if (touchCount_ == kMaxTouches) return;
    t = &touches_[touchCount_++];
    t->id = id;
  }
  t->phase = phase;
  t->position = position;

  if (phase == TouchPhase::Began && primaryTouch_ < 0) primaryTouch_ = id;
  if (id != primaryTouch_) return;
  switch (phase) {
    case TouchPhase::Began: pointerDown(position); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: pointerMove(position); break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      pointerUp(position);
      primaryTouch_ = -1;
      break;
  }
}

void Input::endFrame() {
  keys_.fill(false);
  inBackground_ = false;
  pointerWentDown_ = false;
  pointerWentUp_ = false;
  int kept = 0;
  for (int i = 0; i < touchCount_; ++i) {
    Touch t = touches_[i];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Stationary;
    touches_[kept++] = t;
  }
  touchCount_ = kept;
}
