// A total that counts up to its new value when credited, rather than jumping; a lower value shows
// at once.
#pragma once

#include <algorithm>
#include <cmath>

struct CountUp {
  static constexpr double kSeconds = 0.5;  // from the old total to the new

  double shown = -1;  // < 0 until the first value
  double from = 0;

  // Moves toward `target` over dt seconds; returns the whole number to show.
  int step(int target, double dt, bool instant) {
    if (shown < 0 || instant || target <= shown) {
      shown = from = target;
      return target;
    }
    if (from > shown || target < from) from = shown;
    double rate = std::max(1.0, (target - from) / kSeconds);
    shown = std::min(static_cast<double>(target), shown + rate * dt);
    return static_cast<int>(std::floor(shown));
  }
};
