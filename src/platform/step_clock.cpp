// Whole steps from counted real time.
#include "platform/step_clock.h"

#include <algorithm>

namespace {
// A clock's whole steps are counted with this much room, so that sums of its exact intervals
// (1/144 s, say) land on the steps they add up to.
constexpr double kStepRoom = 1e-9;
}  // namespace

void StepClock::count(double frameSeconds) {
  double counted = std::clamp(frameSeconds, 0.0, kLongestFrame);
  unstepped_ += counted;
  dropped_ += std::max(0.0, frameSeconds - counted);
}

double StepClock::stepped() {
  unstepped_ -= step_;
  double real = step_ + dropped_;
  dropped_ = 0;
  return real;
}

bool StepClock::stepDue() const { return unstepped_ >= step_ - kStepRoom; }

double StepClock::blend() const { return std::clamp(unstepped_ / step_, 0.0, 1.0); }
