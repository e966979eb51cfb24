// The synthesised sounds: every clip made, inside full scale at its peak, the coins' rising row,
// the loops' seams, and the levels that keep sounds at once from clipping.
#include "assets/sound_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Renders clips by name with recipeSamples and measures the samples themselves: peak, pitch by
// zero crossings, length, and the jump between last and first sample. The last test needs no clip:
// it works out the loudest mix from the group volumes and checks the conversion to 16-bit samples.
// A clip missing from this list misses the peak and range checks.
const char* const kClips[] = {"jump", "lane", "roll", "coin", "coin_8", "diamond", "magnet", "jetpack", "shield", "shield_break",
                              "crash", "game_over", "tap", "chest", "menu_music", "music"};

float peakOf(const std::vector<float>& s) {
  float high = 0;
  for (float v : s) high = std::max(high, std::abs(v));
  return high;
}

// Upward zero crossings a second over the first `seconds`: the pitch of a plain tone.
float crossingsPerSecond(const std::vector<float>& s, float seconds) {
  // The count stops at the clip's end but the divisor stays `seconds`, so a clip shorter than that
  // would read too low.
  int n = std::min(static_cast<int>(s.size()), static_cast<int>(seconds * kRecipeRate)), crossings = 0;
  // A sample of exactly 0 belongs to the upper side, so -0.1, 0, 0.1 counts as one crossing, not
  // two.
  for (int i = 1; i < n; ++i) crossings += s[i - 1] < 0 && s[i] >= 0 ? 1 : 0;
  return static_cast<float>(crossings) / seconds;
}
}  // namespace

TEST(SoundRecipes, EveryClipPeaksJustUnderFullScale) {
  for (const char* clip : kClips) {
    std::vector<float> s = recipeSamples(clip);
    ASSERT_GT(s.size(), static_cast<size_t>(kRecipeRate / 50)) << clip;
    EXPECT_NEAR(peakOf(s), kClipPeak, 1e-4f) << clip;
    // peakOf passes over a NaN, because std::max keeps its first argument when the comparison is
    // false; the isfinite test here is what catches one.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && v >= -1 && v <= 1; })) << clip;
  }
  EXPECT_TRUE(recipeSamples("no such clip").empty());
}

TEST(SoundRecipes, MovesSoundApartAndCoinsClimbARow) {
  std::vector<float> jump = recipeSamples("jump"), lane = recipeSamples("lane"), roll = recipeSamples("roll");
  EXPECT_NE(jump, lane);
  EXPECT_NE(jump, roll);
  EXPECT_NE(lane, roll);
  float previous = 0;
  for (int place = 0; place < kCoinSteps; ++place) {
    float pitch = crossingsPerSecond(recipeSamples(coinClip(place)), 0.04f);
    // Over 0.04 s one crossing is worth 25 a second, so pitches are coarse; each step must still
    // rise by more than 5 percent.
    EXPECT_GT(pitch, previous * 1.05f) << "coin " << place;
    previous = pitch;
  }
  EXPECT_STREQ(coinClip(kCoinSteps + 3), coinClip(kCoinSteps - 1)) << "a long row stays on the top note";
}

TEST(SoundRecipes, LoopsLastWholeBarsAndMeetAtTheirSeam) {
  struct Case {
    const char* clip;
    float bpm;
  };
  for (const Case& c : {Case{"menu_music", 96}, Case{"music", 140}}) {
    std::vector<float> s = recipeSamples(c.clip);
    // 32 beats at 96 a minute last 20 seconds, and at 140 about 13.7.
    EXPECT_EQ(s.size(), static_cast<size_t>(32 * 60.0f / c.bpm * kRecipeRate)) << c.clip;
    float steepest = 0;
    for (size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
    // The step from the last sample back to the first may be no larger than the steepest step
    // inside the clip, so the seam is no sharper than the sound itself.
    EXPECT_LE(std::abs(s.front() - s.back()), steepest) << c.clip << ": the loop clicks where it starts again";
  }
}

TEST(SoundRecipes, MusicAndTwoLoudEffectsTogetherStayUnderFullScale) {
  // Takes the worst moment, when the music and two effects all reach their peak on the same sample
  // and simply add up.
  float worst = kClipPeak * (groupVolume(SoundGroup::Music) + 2 * groupVolume(SoundGroup::Effects));
  EXPECT_LE(worst, 1.0f);
  // The outer values lie beyond full scale and must be held at the limit; wrapped into a short
  // they would change sign.
  std::vector<short> pcm = toPcm({-1.5f, -kClipPeak, 0, kClipPeak, 1.5f}, 1);
  EXPECT_EQ(pcm.front(), -32767);
  EXPECT_EQ(pcm.back(), 32767);
}
