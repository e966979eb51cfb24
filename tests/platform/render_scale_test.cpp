// The scene's render scale from the lateness of a run's frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render_scale.h"

namespace {
// Frames of one length for a number of whole windows.
struct Stretch {
  double seconds;
  int windows;
  bool judged = true;
};

float after(const std::vector<Stretch>& stretches) {
  RenderScale scale(1.0 / 60);
  for (const Stretch& s : stretches) {
    int frames = static_cast<int>(std::lround(s.windows * RenderScale::kWindowSeconds / s.seconds));
    for (int i = 0; i < frames; ++i) scale.frame(s.seconds, s.judged);
  }
  return scale.scale();
}
}  // namespace

TEST(RenderScale, LateFramesLowerItAndALongStretchOnTimeRaisesIt) {
  // A kLate frame lasts 1.5 times the 1/60 the scale is built with, a kSlightlyLate one about 1.09
  // times: too long to count as on time, too short to count as late.
  constexpr double kOnTime = 1.0 / 60, kLate = 1.0 / 40, kSlightlyLate = 1.0 / 55;
  struct Case {
    const char* what;
    std::vector<Stretch> stretches;
    float scale;
  };
  // The doubled wait goes 1.0, 0.9, 1.0, 0.9: the second rise then needs eight windows on time, so
  // seven leave it at 0.9.
  const Case cases[] = {
      {"frames on time keep the whole picture", {{kOnTime, 20}}, 1.0f},
      {"a window of late frames drops a step", {{kLate, 1}}, 0.9f},
      {"late frames drop it to the floor and no further", {{kLate, 20}}, RenderScale::kLowest},
      {"frames a little late are not late", {{kSlightlyLate, 20}}, 1.0f},
      {"four windows on time raise a step", {{kLate, 2}, {kOnTime, 4}}, 0.9f},
      {"three are not enough", {{kLate, 2}, {kOnTime, 3}}, 0.8f},
      {"frames a little late neither raise nor drop it", {{kLate, 2}, {kSlightlyLate, 20}}, 0.8f},
      {"a rise that made frames late waits twice as long for the next", {{kLate, 1}, {kOnTime, 4}, {kLate, 1}, {kOnTime, 7}}, 0.9f},
      {"and then rises", {{kLate, 1}, {kOnTime, 4}, {kLate, 1}, {kOnTime, 8}}, 1.0f},
      {"frames out of a run in play change nothing", {{kLate, 20, false}}, 1.0f},
      {"and break a stretch on time", {{kLate, 1}, {kOnTime, 2}, {kOnTime, 1, false}, {kOnTime, 2}}, 0.9f},
  };
  for (const Case& c : cases) EXPECT_NEAR(after(c.stretches), c.scale, 1e-4) << c.what;
}

// A window is half a second of frames, however few: at five frames a second the scale drops within
// a second, and two seconds on time raise it again.
TEST(RenderScale, ItAnswersWithinASecondAtAnyFrameRate) {
  RenderScale scale(1.0 / 60);
  double t = 0;
  for (; scale.scale() == 1.0f && t < 10; t += 0.2) scale.frame(0.2, true);
  EXPECT_LE(t, 1.0) << "seconds of frames at 5 a second before the first drop";
  EXPECT_NEAR(scale.scale(), 0.9f, 1e-4);
  for (int i = 0; i < 120; ++i) scale.frame(1.0 / 60, true);
  EXPECT_NEAR(scale.scale(), 1.0f, 1e-4) << "two seconds on time";
}
