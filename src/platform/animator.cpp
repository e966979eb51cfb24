// Animator requests, reported to the trace.
#include "platform/animator.h"

#include "platform/game_object.h"
#include "platform/runtime.h"

void Animator::setTrigger(std::string_view trigger) {
  if (trigger_ == trigger) return;
  trigger_.assign(trigger.data(), trigger.size());
  runtime().trace().event("animator", {{"name", gameObject().name()}, {"trigger", trigger_}});
}

void Animator::play(std::string_view state) {
  state_.assign(state.data(), state.size());
  trigger_.clear();
  stateStart_ = runtime().time().time;
  runtime().trace().event("animator", {{"name", gameObject().name()}, {"state", state_}});
}

float Animator::stateTime() const { return static_cast<float>(runtime().time().time - stateStart_); }
