// The window's clock without a window: on every display rate the game takes the steps the time
// holds, one step's length each; a stall counts a tenth of a second and hands the rest on once.
#include <gtest/gtest.h>

#include <cmath>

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

TEST(FrameClock, AStallCountsATenthOfASecondAndHandsTheRestOnOnce) {
  FrameClock clock(60);
  clock.advance(0.5);
  int steps = 0;
  double real = 0;
  while (clock.stepDue()) {
    double seconds = clock.takeStep();
    EXPECT_DOUBLE_EQ(seconds, steps == 0 ? 1.0 / 60 + 0.4 : 1.0 / 60) << "step " << steps;
    real += seconds;
    ++steps;
  }
  EXPECT_EQ(steps, 6) << "a tenth of a second's steps";
  EXPECT_NEAR(real, 0.5, 1e-9) << "real time counts it all";
}
