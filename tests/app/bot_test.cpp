// The autopilot's soak: many runs in a row with nothing growing, no error lines, and the profile
// holding exactly what the runs earned.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/bot.h"
#include "game_fixture.h"
#include "platform/preference_store.h"
#include "player/PlayerScript.h"
#include "screens/settings/Settings.h"
#include "child_process.h"
#include "stores/sqlite/sqlite_store.h"

extern char** environ;

namespace {
// Resident memory of this process in bytes.
long residentBytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * sysconf(_SC_PAGESIZE);
}

using SlowSoak = GameFixture;
}  // namespace

TEST_F(SlowSoak, TheBotPlaysHalfAnHourOfRunsWithNothingGrowing) {
  rt.trace().setSink(nullptr);  // half an hour of trace would only fill memory
  // Missions pay gold of their own; these never finish, so the profile's gold is the runs' coins.
  content.missions.assign(3, MissionDefinition{MissionKind::Runs, 1000000, 1});
  open("MenuScene");
  Bot bot;
  long afterFirstRun = 0;
  constexpr int64_t kFrames = 60 * 60 * 30;
  for (int64_t i = 0; i < kFrames; ++i) {
    bot.beforeFrame(rt);
    rt.step(kDt);
    if (bot.report().runs == 1 && afterFirstRun == 0) afterFirstRun = residentBytes();
  }
  const BotReport& r = bot.report();
  ASSERT_GE(r.runs, 5);
  EXPECT_EQ(rt.log().errorLines(), 0);
#ifndef __SANITIZE_ADDRESS__
  // A sanitizer build keeps freed memory in quarantine: its resident size tells nothing.
  EXPECT_LT(residentBytes() - afterFirstRun, 1 << 20) << "resident memory after the first run";
#endif
  // A run scene holds about 545 objects: the track, its pools, the screens (the settings' pages of
  // rows, the panels' shade, edge, face and band among them) and the pooled effects.
  EXPECT_LE(r.mostObjects, 560u) << "objects at a run's start stay bounded";
  EXPECT_EQ(store.getInt("Best Score"), r.bestScore);
  // Coins of a run reach the profile at its game over; a run still going at the end adds none.
  EXPECT_EQ(store.getInt("Coins"), r.coins);
  EXPECT_GT(r.runSeconds / r.runs, 20.0) << "the bot survives a while";
}

// The bot playing with a finger, under each swipe response: on lift its swipes act as the finger
// leaves the screen, as soon as it moves they act the frame the finger has gone 20 pixels, and
// either way it plays long runs with no error line (no swipe lost to the down-left gap).
TEST_F(GameFixture, TheBotPlaysBySwipingUnderEitherSwipeResponse) {
  rt.trace().setSink(nullptr);
  for (int onMove : {0, 1}) {
    SCOPED_TRACE(onMove ? "as soon as it moves" : "on lift");
    store.setInt("Settings/SwipeOnMove", onMove);
    loadSettings(rt);
    open("MenuScene");
    Bot bot(true);
    int framesToAct = -1, swipeStart = -1, lane = -1;
    for (int i = 0; i < 60 * 60 * 5; ++i) {
      bot.beforeFrame(rt);
      const auto& queued = rt.input().queued();
      bool began = std::any_of(queued.begin(), queued.end(), [](const InputEvent& e) { return e.kind == InputEvent::Kind::Touch && e.phase == TouchPhase::Began; });
      rt.step(kDt);
      if (!PlayerScript::instance || Game::gameState != GameState::Playing) continue;
      if (began) {
        swipeStart = i;
        lane = PlayerScript::instance->currentLane;
      }
      if (swipeStart >= 0 && framesToAct < 0 && PlayerScript::instance->currentLane != lane) framesToAct = i - swipeStart;
    }
    EXPECT_EQ(framesToAct, onMove ? 1 : Bot::kSwipeFrames + 1) << "frames from the finger's press to the lane change";
    const BotReport& r = bot.report();
    ASSERT_GE(r.runs, 1);
    EXPECT_EQ(rt.log().errorLines(), 0);
    EXPECT_GT(r.runSeconds / r.runs, 20.0) << "the bot survives a while";
  }
}

namespace {
// The last value the trace reports written for `key`, or -1.
int lastTraced(const std::string& trace, const std::string& key) {
  std::string mark = "\"event\":\"store\",\"key\":\"" + key + "\",\"value\":";
  size_t at = trace.rfind(mark);
  return at == std::string::npos ? -1 : std::atoi(trace.c_str() + at + mark.size());
}

// The kill -9 rounds: LANEDASH_CRASH_ROUNDS of them (CI asks 200), else 100 in half the time.
int crashRounds() {
  const char* asked = std::getenv("LANEDASH_CRASH_ROUNDS");
  return asked ? std::atoi(asked) : 100;
}
}  // namespace

// A bot session on a file profile, killed at a random moment, round after round: every profile
// opens as it is, and no write the trace reported done is missing. The bot only ever earns, so a
// stored total is never below its last reported write.
TEST(SlowCrashSafety, BotSessionsKilledAtRandomKeepEveryReportedWrite) {
  std::mt19937 random(7);
  std::string dir = ::testing::TempDir() + "lanedash_crash_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const int rounds = crashRounds();
  ASSERT_GT(rounds, 0) << "LANEDASH_CRASH_ROUNDS";
  for (int round = 0; round < rounds; ++round) {
    std::string profile = dir + "/profile.db", trace = dir + "/trace.jsonl";
    std::string seed = std::to_string(round);
    const char* argv[] = {LANEDASH_BINARY, "--headless", "--bot", "--frames", "100000000", "--seed", seed.c_str(),
                          "--profile", profile.c_str(), "--trace", trace.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, LANEDASH_BINARY, &quiet, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    usleep(std::uniform_int_distribution<int>(20000, 250000)(random));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::string written = readAll(trace);
    std::vector<std::string> warnings;
    StoreOpenResult opened = openSqliteStore(profile, [&](const std::string& w) { warnings.push_back(w); });
    ASSERT_TRUE(opened.store) << "round " << round << ": " << opened.error;
    EXPECT_TRUE(warnings.empty()) << "round " << round << ": " << warnings.front();
    for (const char* key : {"Coins", "Best Score"}) {
      EXPECT_GE(opened.store->getInt(key, -1), lastTraced(written, key)) << "round " << round << " " << key;
    }
  }
  std::filesystem::remove_all(dir);
}

// Two games on one profile: the second is refused while the first plays, and every total the
// first wrote is in the profile at the end.
TEST(SlowOneGamePerProfile, ASecondProcessIsRefusedAndTheFirstLosesNothing) {
  std::string dir = ::testing::TempDir() + "lanedash_two_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  std::string profile = dir + "/profile.db", trace = dir + "/first.jsonl";
  // Half an hour of play: long enough for the second starts to meet it.
  pid_t first = spawnLogged({LANEDASH_BINARY, "--headless", "--bot", "--frames", "108000", "--seed", "3", "--profile", profile,
                          "--trace", trace},
                         dir + "/first.log");
  ASSERT_GT(first, 0);
  // The first holds the profile once it has written its first value.
  for (int i = 0; i < 500 && readAll(trace).find("\"event\":\"store\"") == std::string::npos; ++i) usleep(10000);
  // The second comes by the same path, through a symbolic link and through a hard link to the file.
  std::filesystem::create_symlink(profile, dir + "/link.db");
  std::filesystem::create_hard_link(profile, dir + "/hard.db");
  for (const std::string& path : {profile, dir + "/link.db", dir + "/hard.db"}) {
    pid_t second = spawnLogged({LANEDASH_BINARY, "--headless", "--bot", "--frames", "216000", "--seed", "4", "--profile", path},
                            dir + "/second.log");
    int status = 0;
    waitpid(second, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << path;
    EXPECT_NE(readAll(dir + "/second.log").find("is in use by another game or program"), std::string::npos)
        << readAll(dir + "/second.log");
  }
  int firstStatus = 0;
  waitpid(first, &firstStatus, 0);
  ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << readAll(dir + "/first.log");
  std::string written = readAll(trace);
  StoreOpenResult opened = openSqliteStore(profile, [](const std::string&) {});
  ASSERT_TRUE(opened.store) << opened.error;
  for (const char* key : {"Coins", "Best Score", "Elmas"}) {
    EXPECT_EQ(opened.store->getInt(key, -1), lastTraced(written, key)) << key;
  }
  EXPECT_GT(opened.store->getInt("Coins"), 0);
  std::filesystem::remove_all(dir);
}
