// The server's replay is bounded: a recording longer than a run may last is refused before it is
// played, and a replay past its time stops as too slow (the server answers 503 and the client
// tries again later), not as the recording's fault.
#include "server/verify.h"

#include "scenes/game_content.h"
#include "server_fixture.h"

using namespace leaderboard_test;

TEST(Replay, IsBoundedInFramesAndInTime) {
  GameContent content;
  std::string error;
  ASSERT_TRUE(loadGameContent({}, content, error)) << error;
  const std::string run = recordDailyRun(today(), 300);
  ReplayLimits limits;
  Verdict whole = verifyRecording(run, today(), content, limits);
  ASSERT_EQ(whole.outcome, Verdict::Outcome::Accepted) << whole.reason;

  Verdict longer = verifyRecording(run + "frames " + std::to_string(limits.maxFrames) + "\n", today(), content, limits);
  EXPECT_EQ(longer.outcome, Verdict::Outcome::Refused);
  EXPECT_EQ(longer.reason, "the recording is longer than a run may last");

  ReplayLimits hurried;
  hurried.maxSeconds = 0.001;
  const std::string paused = run.substr(0, run.find("click tapToStart")) + "click tapToStart\nkey Escape\nframes 200000\n";
  Verdict late = verifyRecording(paused, today(), content, hurried);
  EXPECT_EQ(late.outcome, Verdict::Outcome::TooSlow);
  EXPECT_LT(late.frames, 200000);
}
