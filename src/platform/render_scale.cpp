// Dropping and raising the scene's render scale from the frames' lateness.
#include "platform/render_scale.h"

#include <algorithm>

void RenderScale::frame(double seconds, bool judged) {
  if (!judged) {
    sum_ = 0;
    frames_ = onTime_ = 0;
    return;
  }
  sum_ += seconds;
  ++frames_;
  // With room for the rounding of a sum of frame times: 30 frames of 1/60 s make a window.
  if (sum_ < kWindowSeconds - 1e-9) return;
  double mean = sum_ / frames_;
  sum_ = 0;
  frames_ = 0;
  if (mean > frameSeconds_ * kLate) {
    // A rise that made the frames late was one too many: wait longer before the next.
    if (rose_) patience_ = std::min(patience_ * 2, kMostPatience);
    rose_ = false;
    onTime_ = 0;
    scale_ = std::max(kLowest, scale_ - kStep);
    return;
  }
  onTime_ = mean <= frameSeconds_ * kOnTime ? onTime_ + 1 : 0;
  if (onTime_ < patience_ || scale_ >= 1) return;
  onTime_ = 0;
  rose_ = true;
  scale_ = std::min(1.0f, scale_ + kStep);
}
