// Whole fixed steps from frame times.
#include "platform/frame_clock.h"

#include <algorithm>

namespace {
// Whole steps are counted with this much room, so that sums of a clock's exact intervals (1/144 s,
// say) land on the steps they add up to.
constexpr double kStepRoom = 1e-9;
}  // namespace

void FrameClock::advance(double seconds) {
  double counted = std::min(seconds, kMostFrameSeconds);
  unstepped_ += counted;
  uncounted_ += seconds - counted;
}

bool FrameClock::stepDue() const { return unstepped_ >= stepSeconds_ - kStepRoom; }

double FrameClock::takeStep() {
  double real = stepSeconds_ + uncounted_;
  uncounted_ = 0;
  unstepped_ -= stepSeconds_;
  return real;
}

float FrameClock::blend() const { return static_cast<float>(std::max(0.0, unstepped_) / stepSeconds_); }
