// The window's clock without a window: on every display rate the game takes the steps the time
// holds, one step's length each; a slow frame runs what its time asks up to a quarter of a second,
// and a longer stall hands the rest on once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/frame_clock.h"

TEST(FrameClock, EveryDisplayRateTakesTheStepsItsTimeHolds) {
  for (int hz : {30, 60, 75, 144, 240}) {
    FrameClock clock(60);
    int steps = 0;
    for (int frame = 1; frame <= 10 * hz; ++frame) {
      clock.advance(1.0 / hz);
      while (clock.stepDue()) {
        EXPECT_DOUBLE_EQ(clock.takeStep(), 1.0 / 60) << hz << " Hz";
        ++steps;
      }
      ASSERT_EQ(steps, frame * 60 / hz) << hz << " Hz, frame " << frame << ": the whole steps its time holds";
      EXPECT_GE(clock.blend(), 0.0f);
      EXPECT_LT(clock.blend(), 1.0f);
    }
  }
}

TEST(FrameClock, TheDrawnFrameFallsBetweenTheLastTwoSteps) {
  FrameClock clock(60);
  clock.advance(1.0 / 120);
  EXPECT_FALSE(clock.stepDue());
  EXPECT_FLOAT_EQ(clock.blend(), 0.5f);
  clock.advance(1.0 / 80);
  ASSERT_TRUE(clock.stepDue());
  clock.takeStep();
  EXPECT_FALSE(clock.stepDue());
  EXPECT_FLOAT_EQ(clock.blend(), 0.25f);
}

TEST(FrameClock, ASlowFrameRunsTheStepsItsTimeAsksUpToAQuarterSecond) {
  struct Case {
    const char* what;
    std::vector<double> frames;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"a tenth of a second runs six", {0.1}, {6}},
      {"a fifth runs twelve", {0.2}, {12}},
      {"a quarter runs fifteen", {0.25}, {15}},
      {"a longer frame runs a quarter's worth", {0.4}, {15}},
      {"a long stall too, and what follows is not owed", {30, 1.0 / 60}, {15, 1}},
      {"a frame's remainder counts toward the next", {0.03, 0.03}, {1, 2}},
  };
  for (const Case& c : cases) {
    FrameClock clock(60);
    std::vector<int> steps;
    for (double seconds : c.frames) {
      clock.advance(seconds);
      int n = 0;
      for (; clock.stepDue(); ++n) clock.takeStep();
      steps.push_back(n);
    }
    EXPECT_EQ(steps, c.steps) << c.what;
  }
}

TEST(FrameClock, AStallCountsAQuarterSecondAndHandsTheRestOnOnce) {
  FrameClock clock(60);
  clock.advance(0.5);
  int steps = 0;
  double real = 0;
  while (clock.stepDue()) {
    double seconds = clock.takeStep();
    EXPECT_DOUBLE_EQ(seconds, steps == 0 ? 1.0 / 60 + 0.25 : 1.0 / 60) << "step " << steps;
    real += seconds;
    ++steps;
  }
  EXPECT_EQ(steps, 15) << "a quarter of a second's steps";
  EXPECT_NEAR(real, 0.5, 1e-9) << "real time counts it all";
}
