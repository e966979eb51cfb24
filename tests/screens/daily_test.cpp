// The daily run in process: its best kept with its recording, a better run replacing it and a
// worse one not, and the kept recording played back in the game on a copy of its profile.
#include <fstream>
#include <functional>

#include "app/daily_recording.h"
#include "core/RunHash.h"
#include "core/daily_date.h"
#include "game_fixture.h"
#include "screens/DailyRun.h"
#include "screens/GamePlayGUI.h"
#include "screens/PanelToggle.h"

namespace {
constexpr int kDay = 20810;  // 2026-12-23

struct Daily : GameFixture {
  Daily() {
    DailyRun::today = kDay;
    DailyRun::recorder = &recorder;
  }
  ~Daily() override {
    if (DailyRun::active()) {
      rt.openScene("MenuScene");
    }
    DailyRun::recorder = nullptr;
  }
  void runUntil(GameState state, int most = 60 * 120) {
    for (int i = 0; i < most && Game::gameState != state; ++i) frames(1);
  }
  // A press as a player's: an event of the next frame's input phase, which a recording sees.
  void click(const char* name) {
    rt.input().pressButton(name);
    frames(1);
  }
  // A daily run from the menu to its result; the score it ended with.
  int playDaily() {
    click("DailyButton");
    frames(2);
    click("tapToStart");
    runUntil(GameState::GameOver);
    int score = GamePlayGUI::instance->score;
    runUntil(GameState::Start);
    click("GameOverMenuButton");
    frames(2);
    return score;
  }
  ScriptRunRecorder recorder{Options{}};
};
}  // namespace

TEST_F(Daily, TheKeptBestReplaysToTheSameScoreOnACopyOfTheProfile) {
  store.setInt("Coins", 40);
  open("MenuScene");
  int score = playDaily();
  ASSERT_GT(score, 0);
  EXPECT_EQ(store.getInt("Daily/Day"), kDay);
  EXPECT_EQ(store.getInt("Daily/Best"), score);
  std::string kept = DailyRun::keptRecording(store);
  ASSERT_FALSE(kept.empty());
  EXPECT_LE(kept.size(), static_cast<size_t>(kMaxReplayBytes));
  rt.find("MissionsPanelToggle")->get<PanelToggle>()->Open();
  EXPECT_EQ(rt.find("DailyBestText")->get<Label>()->text(), "Best daily run 2026-12-23: " + std::to_string(score));

  // Headless, the recording plays the same run to the same score.
  std::string path = ::testing::TempDir() + "lanedash_daily_" + std::to_string(getpid()) + ".txt";
  std::ofstream(path) << kept << "expect GamePlayGUI.score == " << score << "\nexpect Game.gameState == GameOver\n";
  EXPECT_EQ(std::system((std::string(LANEDASH_BINARY) + " --headless --script " + path + " 2>&1").c_str()), 0) << kept;
  std::remove(path.c_str());

  // In the game it plays on a copy of the profile it was recorded on: the player's stays as it was.
  auto before = store.values();
  click("WatchDailyButton");
  frames(2);
  EXPECT_TRUE(DailyRun::replaying());
  EXPECT_NE(&rt.store(), &store);
  EXPECT_EQ(rt.find("DailyBanner")->get<Label>()->text(), "Replay: best daily run of 2026-12-23\nTap to leave");
  runUntil(GameState::GameOver);
  EXPECT_EQ(GamePlayGUI::instance->score, score);
  for (int i = 0; i < 60 * 10 && rt.sceneName() != "MenuScene"; ++i) frames(1);
  EXPECT_EQ(rt.sceneName(), "MenuScene");
  EXPECT_FALSE(DailyRun::active());
  EXPECT_EQ(&rt.store(), &store);
  EXPECT_EQ(store.values(), before);
  EXPECT_EQ(ToplamAltin::coins, store.getInt("Coins"));
}

// However long the session before it lasted, a daily run's recording played headless from its start
// is the same run step for step: the same state hash at its end, on the screen it was played on.
TEST_F(Daily, ARecordingReplaysToTheRunsOwnHashWhateverCameBeforeIt) {
  // Menu frames that leave the fixed steps at each phase they can take before the run.
  for (int before : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(before);
    DailyRun::today = kDay + before;
    open("MenuScene");
    rt.input().setViewport(Viewport{{720, 1280}, 2});
    frames(before);
    click("DailyButton");
    frames(2);
    click("tapToStart");
    for (Key key : {Key::W, Key::A, Key::S, Key::D, Key::D, Key::W}) {
      frames(47);
      rt.input().pressKey(key);
    }
    runUntil(GameState::GameOver);
    frames(1);
    std::string endHash = rt.find("RunHash")->get<RunHash>()->endHash();
    ASSERT_EQ(endHash.size(), 16u);
    runUntil(GameState::Start);
    click("GameOverMenuButton");
    frames(2);
    std::string kept = DailyRun::keptRecording(store);
    EXPECT_NE(kept.find("\nviewport 720 1280 2\n"), std::string::npos) << kept;

    std::string path = ::testing::TempDir() + "lanedash_hash_" + std::to_string(getpid()) + ".txt";
    std::ofstream(path) << kept;
    std::string cmd = std::string(LANEDASH_BINARY) + " --headless --script " + path + " --trace - | grep '\"end\":true'";
    FILE* p = popen(cmd.c_str(), "r");
    char line[512] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, p));
    pclose(p);
    std::remove(path.c_str());
    EXPECT_NE(std::string(line).find("\"hash\":\"" + endHash + "\""), std::string::npos) << line;
  }
}

TEST_F(Daily, TheBackKeyOrATapLeavesAReplayAndThePlayersInputDoesNotReachIt) {
  struct Leave {
    const char* what;
    std::function<void(Input&)> act;
  };
  const Leave leaves[] = {
      {"Escape", [](Input& in) { in.pressKey(Key::Escape); }},
      {"the pad's B", [](Input& in) { in.pressPad(PadButton::B); }},
      {"a finger", [](Input& in) { in.touch(0, TouchPhase::Began, Vec2{200, 200}); }},
  };
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.what);
    open("MenuScene");
    playDaily();
    click("WatchDailyButton");
    frames(2);
    rt.input().pressKey(Key::D);
    frames(30);
    EXPECT_EQ(PlayerScript::instance->currentLane, 1);
    EXPECT_EQ(rt.sceneName(), "Game Play") << "a key the game plays with does not leave";
    leave.act(rt.input());
    frames(3);
    EXPECT_EQ(rt.sceneName(), "MenuScene");
    EXPECT_FALSE(rt.input().replaying());
  }
}

TEST(DailyBest, ABetterRunOfTheDayReplacesTheKeptOneAndAWorseDoesNot) {
  struct Case {
    const char* what;
    int day;
    int score;
    std::string recording;
    int keptDay;
    int keptScore;
    std::string keptRecording;
  };
  const std::string longer(static_cast<size_t>(kMaxReplayBytes) + 1, 'x');
  // Each case follows a kept best of 300 on kDay, recorded as "first".
  const Case cases[] = {
      {"a better run of the day", kDay, 301, "second", kDay, 301, "second"},
      {"a worse run of the day", kDay, 299, "second", kDay, 300, "first"},
      {"as good a run", kDay, 300, "second", kDay, 300, "first"},
      {"a worse run of the next day", kDay + 1, 5, "second", kDay + 1, 5, "second"},
      {"a better run too long to keep", kDay, 400, longer, kDay, 400, ""},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    store.setInt("Coins", 77);
    DailyRun::Finish(store, kDay, 300, "first");
    int day = 0, score = 0;
    DailyRun::Finish(store, c.day, c.score, c.recording);
    ASSERT_TRUE(DailyRun::kept(store, day, score)) << c.what;
    EXPECT_EQ(day, c.keptDay) << c.what;
    EXPECT_EQ(score, c.keptScore) << c.what;
    EXPECT_EQ(DailyRun::keptRecording(store), c.keptRecording) << c.what;
    EXPECT_EQ(store.getInt("Coins"), 77);
  }
  // A tampered length reads as no recording at all.
  for (int bytes : {-1, kMaxReplayBytes + 1}) {
    MemoryStore store;
    DailyRun::Finish(store, kFirstDay, 10, "abcdefg");
    store.setInt("Daily/ReplayBytes", bytes);
    EXPECT_EQ(DailyRun::keptRecording(store), "");
  }
}

TEST(DailyDate, DatesAndTheirDays) {
  int day = 0;
  ASSERT_TRUE(parseDate("2026-12-23", day));
  EXPECT_EQ(day, kDay);
  EXPECT_EQ(dateText(day), "2026-12-23");
  ASSERT_TRUE(parseDate("2000-02-29", day));
  EXPECT_EQ(dateText(day), "2000-02-29");
  EXPECT_EQ(utcDay(int64_t{kDay} * 86400 + 86399), kDay);
  EXPECT_NE(dailySeed(kDay), dailySeed(kDay + 1));
  for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "1999-12-31", "26-12-23", "2026-1-23",
                          "2026/12/23", "2026-12-23x", "", "+026-12-23"}) {
    EXPECT_FALSE(parseDate(bad, day)) << bad;
  }
}
