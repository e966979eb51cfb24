// Animation controller: triggers and states by name. The window poses figures from `state()`.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

class Animator final : public Component {
 public:
  COMPONENT(Animator)
  // A trigger that is fired again before anything else happened is reported once.
  void setTrigger(std::string_view trigger);
  void play(std::string_view state);
  const std::string& state() const { return state_; }
  const std::string& lastTrigger() const { return trigger_; }
  // Scaled seconds since the current state began.
  float stateTime() const;

 private:
  std::string state_;
  std::string trigger_;
  double stateStart_ = 0;
};
