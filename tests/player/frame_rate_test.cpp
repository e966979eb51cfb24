// Every fixed step the driver accepts (10 to 1000 frames a second) plays as at 60: the runner runs
// 40 units a second, walks up a ramp onto the roofs and drops off them, and a jump, a roll in the
// air and a jetpack flight all land.
#include "game_fixture.h"
#include "player/PlayerPowerManager.h"

namespace {
class FrameRate : public GameFixture, public ::testing::WithParamInterface<int> {
 public:
  explicit FrameRate(const char* blocks = LANEDASH_TESTS_DIR "/fixtures/blocks_ramp.json") : GameFixture(blocks) {}

 protected:
  void SetUp() override {
    dt = 1.0 / GetParam();
    rt.openScene("Game Play");
    step(1);
    press("tapToStart");
  }
  void step(int n) {
    for (int i = 0; i < n; ++i) {
      rt.step(dt);
      highest = std::max(highest, runner().transform().position().y);
    }
  }
  void seconds(double s) { step(static_cast<int>(s / dt + 0.5)); }
  // Steps until the runner stands on something again; false when it has not within `limit` seconds.
  bool lands(double limit) {
    for (double t = 0; t < limit; t += dt) {
      step(1);
      if (!runner().hasJumpedFromGround && runner().isGrounded) return true;
    }
    return false;
  }
  PlayerScript& runner() { return *PlayerScript::instance; }
  float z() { return runner().transform().position().z; }

  double dt = kDt;
  float highest = 0;
};

// Nothing in the middle lane: whatever the step, the runner lands on open ground.
class FreeLaneFrameRate : public FrameRate {
 public:
  FreeLaneFrameRate() : FrameRate(LANEDASH_TESTS_DIR "/fixtures/blocks_middle_free.json") {}
};

const auto kAcceptedRates = ::testing::Values(10, 12, 15, 20, 24, 30, 45, 60, 90, 120, 144, 240, 500, 1000);
std::string rateName(const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; }
}  // namespace

TEST_P(FrameRate, RunsUpTheRampsAndOverTheRoofsAsAtSixty) {
  // One step's travel, and the first step of the run that only settles the runner.
  const float slack = 2 * 40 * static_cast<float>(dt) + 0.1f;
  seconds(1);
  float start = z();
  seconds(8);
  EXPECT_EQ(Game::gameState, GameState::Playing);
  EXPECT_NEAR(z() - start, 8 * 40, slack) << "forty units a second, up the ramps and over the roofs";
  EXPECT_GT(highest, 3.5f) << "up on the roofs";
}

TEST_P(FreeLaneFrameRate, JumpsRollsAndJetpackFlightsLandAsAtSixty) {
  const float slack = 2 * 40 * static_cast<float>(dt) + 0.1f;
  seconds(1);
  runner().UpSwiped();
  step(1);
  EXPECT_TRUE(runner().hasJumpedFromGround);
  EXPECT_TRUE(lands(1.5)) << "a jump lands";
  runner().UpSwiped();
  step(static_cast<int>(0.2 / dt) + 1);
  runner().DownSwiped();
  EXPECT_TRUE(lands(0.5)) << "a roll in the air pulls the runner down at once";

  PlayerPowerManager::instance->EnableJetPack();
  seconds(2);
  EXPECT_FLOAT_EQ(runner().transform().position().y, 30.0f) << "the jetpack's height";
  PlayerPowerManager::instance->DisableJetPack();
  EXPECT_TRUE(lands(3)) << "the fall from the jetpack's height lands";
  step(2);
  EXPECT_FLOAT_EQ(runner().moveDirection.z, 40.0f) << "back to the run's speed";
  float start = z();
  seconds(4);
  EXPECT_EQ(Game::gameState, GameState::Playing);
  EXPECT_NEAR(z() - start, 4 * 40, slack) << "and the run goes on";
}

INSTANTIATE_TEST_SUITE_P(AcceptedRates, FrameRate, kAcceptedRates, rateName);
INSTANTIATE_TEST_SUITE_P(AcceptedRates, FreeLaneFrameRate, kAcceptedRates, rateName);
