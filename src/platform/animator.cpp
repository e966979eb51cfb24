// Animator requests, reported to the trace.
#include "platform/animator.h"

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/trace.h"

// Keeps the current state and last trigger by name and traces changes, ignoring a trigger equal to
// the stored one.
void Animator::setTrigger(std::string_view trigger) {
  if (trigger_ == trigger) return;
  trigger_.assign(trigger.data(), trigger.size());
  trace().event("animator", {{"name", gameObject().name()}, {"trigger", trigger_}});
}

void Animator::play(std::string_view state) {
  state_.assign(state.data(), state.size());
  // Forgetting the trigger lets the same one be reported again in the new state.
  trigger_.clear();
  stateStart_ = time().time;
  trace().event("animator", {{"name", gameObject().name()}, {"state", state_}});
}

float Animator::stateTime() const { return static_cast<float>(time().time - stateStart_); }
