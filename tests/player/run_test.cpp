// The run: state machine, runner movement, swipes, camera and HUD, in the real "Game Play" scene.
#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/SoundFxManager.h"
#include "game_fixture.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "player/SwipeControl.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/settings/Settings.h"

namespace {
// Each test gets a freshly opened scene waiting in the Start state. Tests that need stored values
// or settings in place load the scene again themselves.
struct Run : GameFixture {
  void SetUp() override { open("Game Play"); }
  // Steps one frame after the tap, so a position read next belongs to a run already under way.
  void startRun() {
    press("tapToStart");
    frames(1);
  }
  // Looked up at each call, so it still names the current runner after a test has loaded the scene
  // again. A reference kept across a reload would not.
  PlayerScript& runner() { return *PlayerScript::instance; }
  Vec3 runnerAt() { return runner().transform().position(); }
  // The release comes at least one frame after the press, because a touch that begins and ends
  // within one frame gives no command. The last frame lets the runner act on the release.
  void swipe(Vec2 from, Vec2 to, int framesBetween = 1) {
    rt.input().touch(0, TouchPhase::Began, from);
    frames(1);
    // One frame has already passed since the press, so framesBetween - 1 remain; the default of 1
    // adds none.
    for (int i = 0; i < framesBetween - 1; ++i) frames(1);
    rt.input().touch(0, TouchPhase::Ended, to);
    frames(1);
  }
};
}  // namespace

TEST_F(Run, TheTapStartsTheRunOnceAndSwitchesTheHud) {
  EXPECT_EQ(Game::gameState, GameState::Start);
  EXPECT_TRUE(rt.find("tapToStart"));
  press("tapToStart");
  EXPECT_EQ(Game::gameState, GameState::Playing);
  EXPECT_EQ(rt.find("tapToStart"), nullptr);
  EXPECT_EQ(rt.find("menuButton"), nullptr);
  EXPECT_EQ(rt.find("HediyeReklamButton"), nullptr);
  EXPECT_NE(rt.find("pauseButton"), nullptr);
  // The button is hidden by hand as a marker: had the second StartGame switched the HUD again, the
  // button would be back and find would return it.
  rt.find("pauseButton")->setActive(false);
  GameManager::instance->StartGame();
  EXPECT_FALSE(rt.find("pauseButton")) << "StartGame while Playing leaves the HUD alone";
}

TEST_F(Run, TheRunnerRunsFortyUnitsASecondAndTheScoreIsItsDistancePastTwo) {
  startRun();
  float z0 = runnerAt().z;
  frames(60);
  // The tolerance is one frame's travel, 40 / 60 or about 0.67 units.
  EXPECT_NEAR(runnerAt().z - z0, 40.0f, 40.0f / 60.0f);
  EXPECT_EQ(GamePlayGUI::instance->score, static_cast<int>(runnerAt().z - 2.0f));
  EXPECT_EQ(rt.find("scoreText")->get<Label>()->text(), std::to_string(GamePlayGUI::instance->score));
}

TEST(Score, IsTheWholeDistancePastTwoAndNeverNegative) {
  // The fraction is cut off, not rounded: 2.9 gives 0.9 and so 0, 52.6 gives 50.6 and so 50. At -5
  // the difference is -7, which has to be held at 0.
  const std::pair<float, int> cases[] = {{-5.0f, 0}, {1.5f, 0}, {2.9f, 0}, {3.0f, 1}, {52.6f, 50}};
  for (auto [z, want] : cases) EXPECT_EQ(distanceScore(z), want) << z;
}

TEST_F(Run, LaneChangesGlideAtTheLaneRateAndStopAtTheOuterLanes) {
  startRun();
  runner().RightSwiped();
  // The share of the remaining distance that one frame covers, 8 / 60 or 0.133. The first frame
  // thus moves 3 * 0.133 = 0.4 units, and later frames ever less, so the lane's centre is
  // approached rather than hit.
  float t = 8.0f / 60.0f;
  frames(1);
  EXPECT_NEAR(runnerAt().x, 3.0f * t, 1e-4);
  frames(120);
  EXPECT_NEAR(runnerAt().x, 3.0f, 1e-3);
  // Empties the trace of the first lane change's sound, so that the search below sees just the
  // swipe at the outer lane.
  traceSinceLastRead();
  runner().RightSwiped();
  EXPECT_EQ(runner().currentLane, 2);
  EXPECT_EQ(traceSinceLastRead().find("jumpSound"), std::string::npos) << "no sound at the outer lane";
  // From lane 2 the swipes lead to 1, then 0, and the third is refused. previousLane staying 1
  // shows that the refused swipe did not touch it either.
  runner().LeftSwiped();
  runner().LeftSwiped();
  runner().LeftSwiped();
  EXPECT_EQ(runner().currentLane, 0);
  EXPECT_EQ(runner().previousLane, 1);
}

// Semi-implicit steps at 60 Hz: v_n = 40 - 2n and y_n = n (39 - n) / 60, so the peak is 6.333 (a little
// under the 6.667 of the continuous arc) and the 39th step lands, clearing the jump in that frame.
TEST_F(Run, AJumpPeaksAtTheHeightItsStepsGive) {
  startRun();
  runner().UpSwiped();
  float peak = 0;
  int airborne = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    peak = std::max(peak, runnerAt().y);
    // Read after the frame, so the 39th step, which clears the flag on landing, is not counted and
    // 38 remain.
    if (runner().hasJumpedFromGround) ++airborne;
  }
  EXPECT_NEAR(peak, 6.333f, 0.01f);
  EXPECT_EQ(airborne, 38) << "back on the ground after about 2/3 s";
  EXPECT_EQ(runner().m_Animation->state(), "animKos");
  EXPECT_NE(traceSinceLastRead().find("Has Touched Ground"), std::string::npos);
}

TEST_F(Run, AJumpInTheAirDoesNothingAndARollInTheAirPullsDownUntilLanding) {
  startRun();
  runner().UpSwiped();
  frames(10);
  // Ten frames in, the speed is 40 - 2 * 10 = 20. No frame passes before the comparison, so a
  // second jump accepted in the air would show at once as a changed speed.
  float vy = runner().moveDirection.y;
  runner().UpSwiped();
  EXPECT_EQ(runner().moveDirection.y, vy);
  runner().DownSwiped();
  EXPECT_EQ(runner().gravity, 1000);
  EXPECT_TRUE(runner().isRolling);
  EXPECT_EQ(runner().m_Animation->state(), "kaymaAnim");
  // At gravity 1000 a frame takes 16.7 off the speed. From a height of 4.83 and a speed of 20 that
  // brings the ground in about 7 frames, where the plain jump would need 29 more; the limit of 15
  // tells the two apart. The cap of 60 ends the loop if the runner does not land.
  int toLand = 0;
  while (runner().hasJumpedFromGround && toLand < 60) {
    frames(1);
    ++toLand;
  }
  EXPECT_LT(toLand, 15) << "gravity 1000 brings the runner down at once";
  EXPECT_EQ(runner().gravity, 120);
  EXPECT_EQ(runner().m_Animation->state(), "kaymaAnim") << "the roll keeps playing after landing";
}

TEST_F(Run, ARollLastsThreeSecondsAndASecondRollDoesNotExtendIt) {
  startRun();
  runner().DownSwiped();
  EXPECT_EQ(runner().gravity, 120) << "a roll on the ground leaves gravity alone";
  // The second command comes at frame 120 of 180. The roll still ends on frame 180, where a
  // restarted three seconds would last until frame 300.
  frames(120);
  runner().DownSwiped();
  frames(59);
  EXPECT_TRUE(runner().isRolling);
  frames(1);
  EXPECT_FALSE(runner().isRolling) << "the first routine ends the roll 3 s after its command";
  // The box is checked one frame after the flag clears, not in the same frame.
  frames(1);
  EXPECT_EQ(runner().controller->size.y, 2.0f) << "standing again";
  // Runs on to frame 301, past the moment when three seconds counted from the second command would
  // be over.
  frames(120);
  EXPECT_FALSE(runner().isRolling);
}

// The box is 1 high in the roll against 2 standing, measured on the bounds that the controller
// reports and not on its size field.
TEST_F(Run, ARollLowersTheRunnersBox) {
  startRun();
  runner().DownSwiped();
  frames(1);
  EXPECT_NEAR(runner().controller->bounds().max.y - runner().controller->bounds().min.y, 1.0f, 1e-5);
}

TEST_F(Run, TheHeightNeverPassesTheJetpackHeight) {
  // Strong enough to carry the jump past 30. The exact comparison at the end shows that the height
  // is held at the limit, not merely near it.
  GameManager::instance->jumpHeight = 400;
  startRun();
  runner().UpSwiped();
  float peak = 0;
  for (int i = 0; i < 300; ++i) {
    frames(1);
    peak = std::max(peak, runnerAt().y);
  }
  EXPECT_EQ(peak, 30.0f);
}

TEST_F(Run, KeysDispatchOneCommandInOrderInEveryState) {
  // Pressed in the reverse of their priority, so the order of pressing cannot explain the result.
  // Were right and left both carried out, the runner would be back in lane 1.
  rt.input().pressKey(Key::S);
  rt.input().pressKey(Key::D);
  rt.input().pressKey(Key::A);
  frames(1);
  EXPECT_EQ(runner().currentLane, 2) << "right comes before left and roll, even before the start";
  EXPECT_FALSE(runner().isRolling);
  EXPECT_EQ(runnerAt().x, 0.0f) << "the glide waits for the run";
  startRun();
  frames(60);
  EXPECT_GT(runnerAt().x, 2.5f);
  rt.input().pressKey(Key::Down);
  rt.input().pressKey(Key::Up);
  frames(1);
  EXPECT_TRUE(runner().hasJumpedFromGround) << "jump comes first";
  EXPECT_FALSE(runner().isRolling);
}

TEST_F(Run, JumpLaneChangeAndRollPlayTheJumpSound) {
  startRun();
  traceSinceLastRead();
  const std::pair<Key, const char*> commands[] = {{Key::W, "jump"}, {Key::D, "lane change"}, {Key::S, "roll"}};
  for (auto [key, name] : commands) {
    rt.input().pressKey(key);
    frames(1);
    std::string trace = traceSinceLastRead();
    EXPECT_NE(trace.find("\"name\":\"jumpSound\",\"action\":\"play\""), std::string::npos) << name;
    // Lets a jump, 39 steps long, come down before the next command is given.
    frames(60);
  }
}

// Angles are counted from straight left. The cases sit on the sector borders, where the choice
// depends on which side includes the border: 45 degrees upward counts as Up, 45 downward gives no
// command but an error line, and 135 counts as Right both ways.
TEST_F(Run, SwipeSectors) {
  struct Case {
    const char* name;
    Vec2 d;
    const char* want;  // "Up", "Down", "Left", "Right" or "" for no command
    bool errorLine = false;
  };
  // Components of a swipe 100 px long, about 70.7 each at 45 degrees, and 38.3 across by 92.4
  // along at 67.5. The length stays far above the 20 px limit, so the angle alone decides.
  const float r45 = 100.0f / std::sqrt(2.0f);
  const float c675 = 100.0f * std::cos(glm::radians(67.5f)), s675 = 100.0f * std::sin(glm::radians(67.5f));
  const Case cases[] = {
      {"19 px is a tap", {0, 19}, ""},
      {"20 px is a swipe", {0, 20}, "Up"},
      {"straight up", {0, 100}, "Up"},
      {"straight down", {0, -100}, "Down"},
      {"straight left", {-100, 0}, "Left"},
      {"straight right", {100, 0}, "Right"},
      {"45 degrees from left, up", {-r45, r45}, "Up"},
      {"45 degrees from left, down", {-r45, -r45}, "", true},
      {"67.5 degrees from left, down", {-c675, -s675}, "Down"},
      {"135 degrees up", {r45, r45}, "Right"},
      {"135 degrees down", {r45, -r45}, "Right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is set back by hand before the reload, and the fresh scene puts the runner in the
    // middle lane with no jump or roll left from the case before.
    Game::gameState = GameState::None;
    rt.loadScene("Game Play");
    frames(2);
    startRun();
    traceSinceLastRead();
    Vec2 from{640, 360};
    swipe(from, from + c.d);
    // The command is read from its effect. The runner starts in lane 1, so lane 0 or 2 can only
    // come from this swipe, and one frame after the release a jump is still in the air.
    std::string got = runner().hasJumpedFromGround ? "Up"
                      : runner().isRolling         ? "Down"
                      : runner().currentLane == 0  ? "Left"
                      : runner().currentLane == 2  ? "Right"
                                                   : "";
    EXPECT_EQ(got, c.want);
    // Checked for every case, so a swipe that gives a command must also log no error.
    bool logged = traceSinceLastRead().find("\"level\":\"error\"") != std::string::npos;
    EXPECT_EQ(logged, c.errorLine);
  }
}

TEST_F(Run, APressAndReleaseInOneFrameGiveNothing) {
  startRun();
  // 200 px straight up, which would be a jump if the release came a frame later.
  rt.input().touch(0, TouchPhase::Began, Vec2{100, 100});
  rt.input().touch(0, TouchPhase::Ended, Vec2{100, 300});
  frames(1);
  EXPECT_FALSE(runner().hasJumpedFromGround);
}

TEST_F(Run, ReleasesOutsidePlayingDoNothingAndPausedSwipesStillCommand) {
  // Unlike the keys, which change lanes even before the start, a swipe is ignored until the state
  // is Playing.
  swipe({100, 100}, {300, 100});
  EXPECT_EQ(runner().currentLane, 1) << "state Start";
  startRun();
  rt.setTimeScale(0);
  Vec3 before = runnerAt();
  int scoreBefore = GamePlayGUI::instance->score;
  swipe({100, 100}, {300, 100});
  EXPECT_EQ(runner().currentLane, 2) << "paused, still Playing";
  frames(30);
  EXPECT_EQ(runnerAt(), before) << "time scale 0 freezes the runner";
  EXPECT_EQ(GamePlayGUI::instance->score, scoreBefore);
}

TEST_F(Run, TheCameraStaysTwelveBehindAndFollowsWithItsLag) {
  startRun();
  CameraFollowScript& cam = *rt.find("Main Camera")->get<CameraFollowScript>();
  float startHeight = cam.currentHeight;
  frames(30);
  Vec3 c = cam.transform().position();
  // Along the track the camera keeps its distance exactly; the lag applies sideways.
  EXPECT_FLOAT_EQ(c.z, runnerAt().z - 12);
  runner().RightSwiped();
  frames(1);
  float xAfterOne = cam.currentXPos;
  // The camera moves towards where the runner stands after the same frame's glide: 0.4 * 2 / 60 is
  // about 0.013.
  EXPECT_NEAR(xAfterOne, runnerAt().x * (2.0f / 60.0f), 1e-4) << "2 per second of the remaining distance";
  frames(300);
  EXPECT_NEAR(cam.currentXPos, 3.0f, 0.01f);
  float heightOnGround = cam.transform().position().y;
  runner().UpSwiped();
  // Thirty frames take in the top of the jump, at steps 19 and 20, and end before the landing at
  // step 39.
  for (int i = 0; i < 30; ++i) {
    frames(1);
    EXPECT_FLOAT_EQ(cam.transform().position().y, heightOnGround) << "a plain jump does not move the camera";
  }
  EXPECT_NEAR(heightOnGround, startHeight, 0.01f);
}

TEST_F(Run, TheCameraFollowsTheJetpackFlightAtBoundedSpeed) {
  startRun();
  CameraFollowScript& cam = *rt.find("Main Camera")->get<CameraFollowScript>();
  // The flight's fields are set directly, without EnableJetPack.
  PlayerPowerManager::instance->isJetpackEnabled = true;
  runner().isJetPackActive = 1;
  runner().speedBoostDueToJetPack = 2;
  frames(1);
  float before = cam.currentBaseHeight;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    // At most 40 units a second, or 0.667 a frame, with a little room for rounding. At that rate
    // 30 units take 45 frames, so 60 are enough to come within 1 of the flight's height.
    EXPECT_LE(cam.currentBaseHeight - before, 40.0f / 60.0f + 1e-4f);
    before = cam.currentBaseHeight;
  }
  EXPECT_NEAR(runnerAt().y, 30.0f, 1e-3);
  EXPECT_NEAR(cam.currentBaseHeight, 30.0f, 1.0f);
}

TEST_F(Run, ARunNeverLowersTheStoredBest) {
  // Stored before the scene is loaded again, so the run starts with a best of 500, far above what
  // 30 frames can score.
  store.setInt("Best Score", 500);
  Game::gameState = GameState::None;
  rt.loadScene("Game Play");
  frames(2);
  startRun();
  frames(30);
  traceSinceLastRead();
  GameManager::instance->GameIsOver();
  // The second call must change nothing: the counts below allow one music stop and one trace entry
  // for the best score over both calls.
  GameManager::instance->GameIsOver();
  EXPECT_EQ(Game::gameState, GameState::GameOver);
  EXPECT_EQ(store.getInt("Best Score"), 500);
  EXPECT_EQ(Game::bestScore, 500);
  std::string trace = traceSinceLastRead();
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = trace.find(what); at != std::string::npos; at = trace.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("\"name\":\"gameMusic\",\"action\":\"stop\""), 1u);
  EXPECT_EQ(count("\"key\":\"Best Score\""), 1u);
}

TEST_F(Run, ABetterRunRaisesTheBest) {
  startRun();
  frames(90);
  int score = GamePlayGUI::instance->score;
  GameManager::instance->GameIsOver();
  EXPECT_EQ(store.getInt("Best Score"), score);
  // Half a second more would add about 20 to the score if the runner were still moving.
  frames(30);
  EXPECT_EQ(GamePlayGUI::instance->score, score) << "the runner stops at the game over";
}

// Assist mode: the run at 80% of the pace with a slower lane glide, its score kept as the assist
// best and never as the best score, the game-over panel saying so.
TEST_F(Run, AssistRunsKeepTheirScoreApartFromTheBestScore) {
  struct Case {
    // The assist pace is 0.8 * 40 = 32 units a second. Its glide covers 0.6 of the usual share, so
    // the first frame moves 0.24 units sideways instead of 0.4.
    bool assist;
    float metresASecond, glideShare;
  };
  for (Case c : {Case{false, 40, 1}, Case{true, 32, 0.6f}}) {
    SCOPED_TRACE(c.assist ? "assist" : "ordinary");
    // Clears what the case before stored, its assist best included. The best of 7 is low enough
    // for either run to beat.
    store.deleteAll();
    store.setInt("Best Score", 7);
    store.setInt("Settings/Assist", c.assist);
    loadSettings(rt);
    Game::gameState = GameState::None;
    rt.loadScene("Game Play");
    frames(2);
    Game::LoadGameSettings();
    startRun();
    EXPECT_EQ(GameManager::instance->assisted, c.assist);
    float z0 = runnerAt().z;
    runner().RightSwiped();
    frames(1);
    EXPECT_NEAR(runnerAt().x, 3.0f * 8.0f * c.glideShare / 60.0f, 1e-4);
    frames(59);
    EXPECT_NEAR(runnerAt().z - z0, c.metresASecond, c.metresASecond / 60.0f);
    frames(30);
    int score = GamePlayGUI::instance->score;
    // Without a score above 7, an unchanged best would prove nothing about assist runs, so the
    // test stops here.
    ASSERT_GT(score, 7);
    runnerTouches("Train");
    frames(200);
    EXPECT_EQ(store.getInt("Best Score"), c.assist ? 7 : score);
    EXPECT_EQ(Game::bestScore, c.assist ? 7 : score);
    EXPECT_EQ(store.getInt("Assist Best Score"), c.assist ? score : 0);
    EXPECT_EQ(rt.find("GameOverAssisted") != nullptr, c.assist);
    EXPECT_EQ(rt.find("GameOverNewBest") != nullptr, !c.assist);
  }
}

// Assist mode turned on during a run makes it an assist run for good; the next run asks again.
TEST_F(Run, AssistTurnedOnMidRunMarksTheRunAndTurnedOffDoesNotUnmarkIt) {
  startRun();
  SettingsPanel& settings = *rt.find("Settings")->get<SettingsPanel>();
  const SwitchSetting& assist = *std::find_if(switchSettings().begin(), switchSettings().end(),
                                              [](const SwitchSetting& s) { return s.key == "Settings/Assist"; });
  // The first toggle turns the setting on and marks the run. The second puts the stored setting
  // back to 0, yet the mark stays, and the game over then leaves the best score at 0.
  settings.toggle(assist);
  EXPECT_TRUE(GameManager::instance->assisted);
  settings.toggle(assist);
  EXPECT_TRUE(GameManager::instance->assisted);
  EXPECT_EQ(store.getInt("Settings/Assist"), 0);
  GameManager::instance->GameIsOver();
  EXPECT_EQ(store.getInt("Best Score"), 0);
  Game::gameState = GameState::None;
  rt.loadScene("Game Play");
  frames(2);
  startRun();
  EXPECT_FALSE(GameManager::instance->assisted);
}
