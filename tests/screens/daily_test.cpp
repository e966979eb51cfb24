// The daily run in process: its best kept with its recording, a better run replacing it and a
// worse one not, and the kept recording played back in the game on a copy of its profile, which
// nothing of the replay outlives; recordings that cannot be played back, and why the menu says so.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "app/daily_recording.h"
#include "app/script.h"
#include "core/RunHash.h"
#include "core/daily_date.h"
#include "core/rules_version.h"
#include "game_fixture.h"
#include "player/PlayerScript.h"
#include "screens/PanelToggle.h"
#include "screens/daily/DailyRun.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/settings/Settings.h"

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
  // The recording kept as the day's best.
  void keep(const std::string& recording) {
    store.deleteAll();
    for (const auto& [key, value] : player) store.setInt(key, value);
    DailyRun::Finish(store, kDay, 100, recording);
    EXPECT_EQ(DailyRun::keptRecording(store), recording) << "too long to keep";
    loadProfileMirrors(store);
    loadSettings(rt);
  }
  Vec2 centreOf(const std::string& button) { return rt.inputDispatch().layout().place(any(button)->get<Button>()->rect).centre(); }
  void untilMenu() {
    for (int i = 0; i < 60 * 20 && rt.sceneName() != "MenuScene"; ++i) frames(1);
  }
  // A player's finger on a button, as the screen lays it out.
  void fingerOn(const std::string& button) {
    Vec2 at = centreOf(button);
    rt.input().touch(0, TouchPhase::Began, at);
    rt.input().touch(0, TouchPhase::Ended, at);
    frames(1);
  }

  ScriptRunRecorder recorder{Options{}};
  // A profile with gold for both upgrades, and the settings as a player left them.
  const std::vector<std::pair<std::string, int>> player = {
      {"Coins", 5000}, {"JtPckS", 8}, {"MgnSv", 8}, {"Settings/Mute", 0}, {"Settings/MasterVolume", 7}};
};

// A daily run's recording of kDay as the game writes one, its input being `body`.
std::string recordingOf(const std::string& body, const std::string& header = "# version: " + std::to_string(kRulesVersion) + "\n") {
  return "# A session of lanedash\n" + header + "# seed: 1\n# scene: Game Play\n# fps: 60\n# date: 2026-12-23\n# run: daily\n"
         "store Coins 100\nviewport 1280 720\n" + body;
}

// Text as the trace writes it inside a JSON string.
std::string inJson(const std::string& text) {
  std::string quoted;
  appendJsonString(quoted, text);
  return quoted.substr(1, quoted.size() - 2);
}

struct Outcome {
  int exitCode;
  std::string out;
};
// The game headless with `args`; standard error joins standard output.
Outcome lanedash(const std::string& args) {
  FILE* p = popen((std::string(LANEDASH_BINARY) + " " + args + " 2>&1").c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string scriptFile(const std::string& text) {
  std::string path = ::testing::TempDir() + "lanedash_daily_XXXXXX";
  close(mkstemp(path.data()));
  std::ofstream(path) << text;
  return path;
}

std::string repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}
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
  tap("WatchDailyButton");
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
    tap("DailyButton");
    frames(2);
    tap("tapToStart");
    for (Key key : {Key::W, Key::A, Key::S, Key::D, Key::D, Key::W}) {
      frames(47);
      rt.input().pressKey(key);
    }
    runUntil(GameState::GameOver);
    frames(1);
    std::string endHash = rt.find("RunHash")->get<RunHash>()->endHash();
    ASSERT_EQ(endHash.size(), 16u);
    runUntil(GameState::Start);
    tap("GameOverMenuButton");
    frames(2);
    std::string kept = DailyRun::keptRecording(store);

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
    tap("WatchDailyButton");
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

// Every frame of the recording has input that would spend the gold and switch the settings in the
// menu (fingers on the upgrade panel's buttons, the settings by name) and a finger that stays down;
// however the replay ends, none of it reaches the player's profile or outlives the replay.
TEST_F(Daily, HoweverAReplayEndsItLeavesEveryKeyOfTheProfileAsItWas) {
  keep("");
  open("MenuScene");
  std::string everyFrame = "touch ended 5 5 3\n";
  for (const char* b : {"JetPack Button", "Magnet Button"}) {
    std::string at = std::to_string(std::lround(centreOf(b).x)) + " " + std::to_string(std::lround(centreOf(b).y));
    everyFrame += "touch began " + at + " 0\ntouch ended " + at + " 0\n";
  }
  everyFrame += "click SettingsButton\nclick MuteButton\ntouch began 5 5 3\nframes 1\n";
  const std::string pause = "frames 2\nclick tapToStart\nframes 18\nclick pauseButton\nframes 1\n";
  struct Ending {
    const char* what;
    std::string body;
    std::function<void(Input&)> player;  // what the player does 10 frames in
    const char* fault;                   // the warning of a recording that cannot be carried out
  };
  auto none = [](Input&) {};
  const Ending endings[] = {
      {"its end", repeat(everyFrame, 60), none, nullptr},
      {"a tap", repeat(everyFrame, 60), [](Input& in) { in.touch(0, TouchPhase::Began, Vec2{640, 360}); }, nullptr},
      {"Escape", repeat(everyFrame, 60), [](Input& in) { in.pressKey(Key::Escape); }, nullptr},
      {"the pad's B", repeat(everyFrame, 60), [](Input& in) { in.pressPad(PadButton::B); }, nullptr},
      {"going to the background", repeat(everyFrame, 60), [](Input& in) { in.setBackground(true); }, nullptr},
      {"its own press of the pause menu's Menu", pause + "click PauseMenuButton\n" + repeat(everyFrame, 60), none, nullptr},
      {"its own press of the pause menu's Restart", pause + "click PauseRestartButton\n" + repeat(everyFrame, 60), none, nullptr},
      {"a button the scene lacks", "frames 20\nclick UpgradesButton\n" + repeat(everyFrame, 60), none,
       "unknown button \"UpgradesButton\" in scene \"Game Play\""},
      {"an ad action with no ad", "frames 20\nad finish\n" + repeat(everyFrame, 60), none, "no ad on screen"},
      {"a covered button", pause + "click SettingsButton\nframes 1\nclick PauseRestartButton\n" + repeat(everyFrame, 60), none,
       "button \"PauseRestartButton\" is covered by \"SettingsPanel\": no finger can reach it"},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    keep(recordingOf(e.body));
    open("MenuScene");
    auto before = store.values();
    tap("WatchDailyButton");
    frames(10);
    ASSERT_TRUE(DailyRun::replaying());
    e.player(rt.input());
    traceSinceLastRead();
    untilMenu();
    frames(5);
    rt.input().setBackground(false);
    frames(1);
    ASSERT_EQ(rt.sceneName(), "MenuScene");
    EXPECT_FALSE(rt.input().replaying());
    EXPECT_EQ(&rt.store(), &store);
    EXPECT_EQ(store.values(), before);
    EXPECT_EQ(ToplamAltin::coins, 5000);
    std::string trace = traceSinceLastRead();
    std::string warning = std::string("the kept daily run of 2026-12-23 cannot be played back: ") + (e.fault ? e.fault : "");
    EXPECT_EQ(trace.find(inJson(warning)) != std::string::npos, e.fault != nullptr) << trace.substr(0, 4000);
    EXPECT_EQ(shown("RefusalText") && any("RefusalText")->get<Label>()->text() == kCannotReplay, e.fault != nullptr);
    EXPECT_EQ(any("WatchDailyButton")->get<Button>()->interactable, e.fault == nullptr);
    // The player's own finger works in the menu: none of the replay's is left down.
    fingerOn("MissionsButton");
    EXPECT_TRUE(shown("MissionsPanel"));
    EXPECT_FALSE(rt.input().inBackground());
  }
}

// A kept recording the game cannot play back is not played: Watch best looks disabled, a tap on it
// says why, and the log has the details.
TEST_F(Daily, AKeptRecordingThatCannotBePlayedBackSaysWhy) {
  struct Case {
    const char* what;
    std::string recording;
    const char* says;  // null: it plays
    const char* why;
  };
  const std::string header = "# version: " + std::to_string(kRulesVersion) + "\n";
  const Case cases[] = {
      {"as the game records it", recordingOf("frames 100\n"), nullptr, ""},
      {"as long as a replay plays", recordingOf("frames 100000000\n"), nullptr, ""},
      {"from before recordings carried a version", recordingOf("frames 100\n", ""), kOlderRecording,
       "recorded by an older version of the game (version 1"},
      {"of an older version", recordingOf("frames 100\n", "# version: " + std::to_string(kRulesVersion - 1) + "\n"), kOlderRecording,
       "the kept daily run:2: recorded by an older version of the game"},
      {"of a newer version", recordingOf("frames 100\n", "# version: " + std::to_string(kRulesVersion + 1) + "\n"), kNewerRecording,
       "the kept daily run:2: recorded by a newer version of the game"},
      {"with no version in its version line", recordingOf("frames 100\n", "# version: -1\n"), kCannotReplay, "bad version \"-1\""},
      {"past the frames a replay plays", recordingOf(repeat("frames 100000000\n", 700)), kCannotReplay,
       "the kept daily run:11: the recording runs past 100000000 frames"},
      {"with a command that is not input", recordingOf("seconds 2\n"), kCannotReplay, "a recording holds input events and frames only"},
      {"broken", recordingOf("walk\n"), kCannotReplay, "the kept daily run:10: unknown command \"walk\""},
      {"of another step", header + "# scene: Game Play\n# fps: 30\n# date: 2026-12-23\n# run: daily\n", kCannotReplay,
       "not a daily run's recording at 60 frames a second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keep(c.recording);
    open("MenuScene");
    frames(1);
    Button& watch = *rt.find("WatchDailyButton")->get<Button>();
    EXPECT_EQ(watch.interactable, c.says == nullptr);
    EXPECT_EQ(watch.looksDisabled, c.says != nullptr);
    ReplayRefusal refused = DailyRun::unplayable(store);
    EXPECT_STREQ(refused.says, c.says);
    EXPECT_NE(refused.why.find(c.why), std::string::npos) << refused.why;
    tap("WatchDailyButton");
    frames(1);
    EXPECT_EQ(rt.sceneName(), c.says ? "MenuScene" : "Game Play");
    if (c.says) {
      EXPECT_EQ(any("RefusalText")->get<Label>()->text(), c.says);
    }
    if (DailyRun::active()) rt.openScene("MenuScene");
  }
}

// A genuine recording with another version in its header: the headless driver refuses it naming
// the file and its line, and Watch best does not play it.
TEST_F(Daily, ARecordingOfAnotherVersionIsRefusedByName) {
  open("MenuScene");
  int score = playDaily();
  std::string kept = DailyRun::keptRecording(store);
  const std::string line = "# version: " + std::to_string(kRulesVersion) + "\n";
  ASSERT_NE(kept.find(line), std::string::npos) << kept;
  struct Case {
    int version;
    const char* says;
    const char* named;
  };
  const Case cases[] = {{kRulesVersion - 1, kOlderRecording, "recorded by an older version of the game"},
                        {kRulesVersion + 1, kNewerRecording, "recorded by a newer version of the game"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::string other = kept;
    other.replace(other.find(line), line.size(), "# version: " + std::to_string(c.version) + "\n");
    std::string path = scriptFile(other);
    Outcome r = lanedash("--headless --script " + path);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find(path + ":2: " + c.named), std::string::npos) << r.out;
    std::remove(path.c_str());
    DailyRun::Finish(store, kDay, ++score, other);
    open("MenuScene");
    frames(1);
    EXPECT_FALSE(rt.find("WatchDailyButton")->get<Button>()->interactable);
    tap("WatchDailyButton");
    EXPECT_EQ(rt.sceneName(), "MenuScene");
    EXPECT_EQ(any("RefusalText")->get<Label>()->text(), c.says);
  }
}

// Headless, a replay's event that cannot be carried out is the recording's fault, not the
// script's: the replay ends with a warning naming the recording, and the script goes on.
TEST(DailyReplay, ARecordingsEventThatCannotBeCarriedOutEndsTheReplayAndTheScriptGoesOn) {
  struct Case {
    const char* what;
    std::string body;
    const char* warning;
  };
  const Case cases[] = {
      {"a button the scene lacks", "frames 20\nclick UpgradesButton\nframes 5\n", "unknown button \"UpgradesButton\" in scene \"Game Play\""},
      {"an ad action with no ad", "frames 20\nad finish\nframes 5\n", "no ad on screen"},
      {"a covered button", "frames 2\nclick tapToStart\nframes 18\nclick pauseButton\nframes 1\nclick SettingsButton\nframes 1\n"
                           "click PauseRestartButton\nframes 5\n",
       "button \"PauseRestartButton\" is covered by \"SettingsPanel\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStore profile;
    profile.setInt("Coins", 300);
    DailyRun::Finish(profile, kDay, 100, recordingOf(c.body));
    std::string script;
    for (const auto& [key, value] : profile.values()) script += "store " + scriptWord(key) + " " + std::to_string(value) + "\n";
    script += "frames 2\nclick WatchDailyButton\nframes 60\nexpect scene == MenuScene\nexpect store.Coins == 300\n"
              "click MissionsButton\nframes 1\nexpect buttons.MissionsCloseButton.active == true\n";
    std::string path = scriptFile(script);
    Outcome r = lanedash("--headless --script " + path);
    std::remove(path.c_str());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find(std::string("[warning] the kept daily run of 2026-12-23 cannot be played back: ") + c.warning), std::string::npos)
        << r.out;
  }
}

// A daily run longer than a replay plays is not kept as a recording (its score still is).
TEST(DailyRecording, ARunLongerThanAReplayPlaysIsNotKept) {
  MemoryStore store;
  Runtime rt(store, 1);
  ScriptRunRecorder recorder{Options{}};
  for (int past : {0, 1}) {
    recorder.start(rt, kDay);
    rt.time().frameCount += kMaxScriptFrames + past;
    std::string text = recorder.finish();
    EXPECT_EQ(text.empty(), past == 1);
    Replay replay;
    if (!text.empty()) {
      EXPECT_EQ(recorder.read(text, replay).says, nullptr) << text;
      EXPECT_EQ(replay.frames, kMaxScriptFrames);
    }
  }
}

// Its taps land where they did only on a screen of the same shape: a recording names the screen.
TEST(DailyRecording, ARecordingNamesTheScreenItWasPlayedOn) {
  MemoryStore store;
  Runtime rt(store, 1);
  rt.input().setViewport(Viewport{{1170, 2532}, 3});
  rt.step(1.0 / 60);
  ScriptRunRecorder recorder{Options{}};
  recorder.start(rt, kDay);
  EXPECT_NE(recorder.finish().find("\nviewport 1170 2532 3\n"), std::string::npos);
}

// A daily run belongs to the runtime it plays in: one that ends during it leaves none to the next.
TEST(DailyRunEnd, ADailyRunEndsWithTheRuntimeItPlaysIn) {
  GameContent content;
  std::string error;
  ASSERT_TRUE(loadGameContent({}, content, error)) << error;
  MemoryStore store;
  {
    Runtime rt(store, 1);
    installGame(rt, content);
    DailyRun::Begin(rt);
    rt.openScene("Game Play");
    EXPECT_TRUE(DailyRun::active());
  }
  EXPECT_FALSE(DailyRun::active());
  EXPECT_FALSE(DailyRun::replaying());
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

// A replay plays with the settings of the profile it was recorded on (here the jump bound to J),
// and the player's own come back when it ends.
TEST_F(Daily, AReplayPlaysWithItsRecordingsSettingsAndThePlayersComeBack) {
  std::string recording = "# A session of lanedash\n# version: " + std::to_string(kRulesVersion) +
                          "\n# seed: 1\n# scene: Game Play\n# fps: 60\n# date: 2026-12-23\n# run: daily\n"
                          "store Coins 100\nstore Settings/KeyJump " + std::to_string(static_cast<int>(Key::J)) +
                          "\nviewport 1280 720\nframes 2\nclick tapToStart\nframes 20\nkey J\nframes 30\n";
  keep(recording);
  open("MenuScene");
  ASSERT_EQ(rt.input().bindings.key(KeyAction::Jump), Key::W);
  tap("WatchDailyButton");
  bool jumped = false;
  for (int i = 0; i < 40 && DailyRun::replaying(); ++i) {
    frames(1);
    jumped = jumped || (PlayerScript::instance && PlayerScript::instance->hasJumpedFromGround);
  }
  EXPECT_TRUE(jumped) << "J jumps in the replay";
  untilMenu();
  EXPECT_FALSE(DailyRun::active());
  EXPECT_EQ(rt.input().bindings.key(KeyAction::Jump), Key::W) << "the player's keys again";
}
