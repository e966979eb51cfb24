// Real time into whole game steps: a slow frame keeps real time up to a quarter of a second; a
// longer stall is dropped beyond that, though not from the real time the next step stands for.
#include <gtest/gtest.h>

#include <vector>

#include "platform/step_clock.h"

namespace {
// The steps run after each frame of the given lengths, at 60 steps a second.
std::vector<int> stepsAfter(const std::vector<double>& frames) {
  StepClock clock(1.0 / 60);
  std::vector<int> steps;
  for (double seconds : frames) {
    clock.count(seconds);
    int n = 0;
    for (; clock.stepDue(); ++n) clock.stepped();
    steps.push_back(n);
  }
  return steps;
}
}  // namespace

TEST(StepClock, ASlowFrameRunsTheStepsItsTimeAsksUpToAQuarterSecond) {
  struct Case {
    const char* what;
    std::vector<double> frames;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"a frame on time runs one step", {1.0 / 60}, {1}},
      {"a tenth of a second runs six", {0.1}, {6}},
      {"a fifth runs twelve", {0.2}, {12}},
      {"a quarter runs fifteen", {0.25}, {15}},
      {"a longer frame runs a quarter's worth and drops the rest", {0.4}, {15}},
      {"a long stall too, and what follows is not owed", {30, 1.0 / 60}, {15, 1}},
      {"a fast display's frames add up to whole steps", {1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144}, {0, 0, 1, 0, 1, 0}},
      {"a frame's remainder counts toward the next", {0.03, 0.03}, {1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(stepsAfter(c.frames), c.steps) << c.what;
}

TEST(StepClock, TheBlendIsHowFarIntoTheNextStepTheTimeLeftOverIs) {
  StepClock clock(0.1);
  clock.count(0.025);
  EXPECT_NEAR(clock.blend(), 0.25, 1e-9);
  clock.count(0.1);
  clock.stepped();
  EXPECT_NEAR(clock.blend(), 0.25, 1e-9);
}

// An ad on screen counts real time: the step after a stall stands for what the clock dropped.
TEST(StepClock, TheStepAfterAStallStandsForTheTimeDropped) {
  StepClock clock(0.1);
  clock.count(2.0);
  std::vector<double> real;
  while (clock.stepDue()) real.push_back(clock.stepped());
  ASSERT_EQ(real.size(), 2u);
  EXPECT_NEAR(real[0], 0.1 + 1.75, 1e-9);
  EXPECT_NEAR(real[1], 0.1, 1e-9);
  clock.count(0.1);
  EXPECT_NEAR(clock.stepped(), 0.1, 1e-9);
}
