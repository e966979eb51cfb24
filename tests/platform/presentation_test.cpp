// What the window shows and plays, without a window: the figure's poses and the synthesised clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/window/figure_pose.h"
#include "platform/window/openal_audio.h"

namespace {
// The highest point of a pose, in the figure's frame (feet at 0, height 1).
float top(const std::array<FigurePart, kFigureParts>& parts) {
  float high = -10;
  for (const FigurePart& p : parts) {
    for (float x : {-0.5f, 0.5f}) {
      for (float y : {-0.5f, 0.5f}) {
        for (float z : {-0.5f, 0.5f}) high = std::max(high, (p.transform * Vec4{x, y, z, 1}).y);
      }
    }
  }
  return high;
}
}  // namespace

TEST(FigurePose, EachStateKeepsTheFigureInsideItsBox) {
  struct Case {
    const char* state;
    const char* trigger;
    float lowestTop, highestTop;
  };
  const Case cases[] = {
      {"", "", 0.95f, 1.05f},           {"animKos", "", 0.9f, 1.1f}, {"", "BaslaTrigger", 0.9f, 1.1f},
      {"zipla", "", 0.95f, 1.25f},      {"kaymaAnim", "", 0.0f, 0.56f}, {"deathArka", "", 0.0f, 1.1f},
      {"deathOnTaraf", "", 0.0f, 1.1f}, {"flying", "", 0.0f, 1.3f},
  };
  for (const Case& c : cases) {
    for (float t : {0.0f, 0.3f, 1.7f}) {
      float h = top(poseFigure(c.state, c.trigger, t, t, Vec4{1, 0, 0, 1}));
      EXPECT_GE(h, c.lowestTop) << c.state << " at " << t;
      EXPECT_LE(h, c.highestTop) << c.state << " at " << t;
    }
  }
  EXPECT_LT(top(poseFigure("deathArka", "", 1.0f, 0, Vec4{1})), 0.5f) << "a death ends on the ground";
}

TEST(Clips, EveryClipIsAudibleAndNeverClips) {
  for (const char* clip : {"music", "jump", "coin", "game_over", "diamond", "chest", "unknown"}) {
    std::vector<short> s = synthesizeClip(clip);
    ASSERT_FALSE(s.empty()) << clip;
    int peak = 0;
    for (short v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << clip;
    EXPECT_LE(peak, 32000) << clip;
  }
  std::vector<short> music = synthesizeClip("music");
  EXPECT_NEAR(static_cast<double>(music.size()) / kSampleRate, 8 * 4 * 60.0 / 140.0, 0.05) << "eight bars";
}
