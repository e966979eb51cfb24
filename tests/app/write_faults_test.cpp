// The profile's write calls under fault, aimed by strace at the game's own system calls: a session
// that makes every kind of purchase is killed at each of its writes in turn, or meets a disk that
// is full for a while.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "child_process.h"
#include "stores/sqlite/sqlite_store.h"

namespace {
using Profile = std::map<std::string, int>;
using Json = nlohmann::json;

const Profile kStart = {{"Coins", 20000}, {"Elmas", 10}, {"ToplamOrb", 1}, {"JtPckS", 8}, {"MgnSv", 8}};

// Both upgrades, an orb for gold, orbs for diamonds and a character, with the profile dumped after
// each step: the states a profile may be found in.
const char* kSession = R"(dump
click ShopButton
frames 2
click "JetPack Button"
frames 2
dump
click "Magnet Button"
frames 2
dump
click MarketButton
frames 2
click OrbGoldButton
frames 2
dump
click ToDiamondsButton
frames 2
click OrbDiamondButton
frames 2
dump
click KarakterButton
frames 2
click IleriButton
frames 2
click ShopBuyButton
frames 2
dump
)";
constexpr int kPurchases = 5;

struct Outcome {
  int status = 0;  // as waitpid gives it
  std::string out;   // standard output and error
  std::string trace;
};

struct Session {
  std::string dir = ::testing::TempDir() + "lanedash_faults_" + std::to_string(getpid());
  std::string profile = dir + "/profile.db", script = dir + "/session.txt", trace = dir + "/trace.jsonl", log = dir + "/out.txt";

  Session() {
    std::filesystem::create_directories(dir);
    std::ofstream(script) << kSession;
  }
  ~Session() { std::filesystem::remove_all(dir); }

  // A fresh profile holding kStart, closed.
  void makeProfile() {
    for (const std::string& file : sqliteProfileFiles(profile)) std::filesystem::remove(file);
    StoreOpenResult opened = openSqliteStore(profile, [](const std::string&) {});
    ASSERT_TRUE(opened.store) << opened.error;
    for (const auto& [key, value] : kStart) opened.store->setInt(key, value);
  }
  // The session on a fresh profile, under strace with `inject` when one is given.
  Outcome play(const std::string& inject = {}) {
    makeProfile();
    std::vector<std::string> args;
    // A sanitizer build's leak check cannot run under a tracer.
    if (!inject.empty()) {
      args = {"strace", "-f", "-qq", "-o", "/dev/null", "-E", "ASAN_OPTIONS=detect_leaks=0", "-e", "trace=pwrite64",
              "-e", "inject=pwrite64:" + inject};
    }
    args.insert(args.end(), {LANEDASH_BINARY, "--headless", "--profile", profile, "--script", script, "--trace", trace});
    return run(args);
  }
  Outcome run(const std::vector<std::string>& args) {
    std::filesystem::remove(trace);
    Outcome o;
    pid_t pid = spawnLogged(args, log);
    if (pid == 0) o.status = -1;
    if (pid > 0) waitpid(pid, &o.status, 0);
    o.out = readAll(log);
    o.trace = readAll(trace);
    return o;
  }
  // What the profile file holds now, as the next game finds it.
  Profile inFile() {
    std::vector<std::string> warnings;
    StoreOpenResult opened = openSqliteStore(profile, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_TRUE(opened.store) << opened.error;
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return opened.store ? Profile(opened.store->values().begin(), opened.store->values().end()) : Profile{};
  }
};

std::vector<Json> dumps(const std::string& trace) {
  std::vector<Json> out;
  size_t start = 0;
  for (size_t end; (end = trace.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = trace.substr(start, end - start);
    if (line.find("\"event\":\"dump\"") != std::string::npos) out.push_back(Json::parse(line));
  }
  return out;
}

// `from` with the trace's store events applied in order: what the trace says reached the file.
Profile traced(Profile from, const std::string& trace) {
  size_t start = 0;
  for (size_t end; (end = trace.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = trace.substr(start, end - start);
    if (line.find("\"event\":\"store\"") == std::string::npos) continue;
    Json e = Json::parse(line);
    from[e["key"].get<std::string>()] = e["value"].get<int>();
  }
  return from;
}

std::string describe(const Profile& p) {
  std::string text;
  for (const auto& [key, value] : p) text += key + "=" + std::to_string(value) + " ";
  return text;
}

bool killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// The session, with strace at hand and the states of its run without faults; strace comes with
// the build's packages, and a system that allows no tracing here skips the tests.
struct WriteFaults : ::testing::Test {
  void SetUp() override {
    Outcome probe = s.run({"strace", "-qq", "-o", "/dev/null", "true"});
    ASSERT_NE(probe.status, -1) << "strace is missing: scripts/install-deps.sh installs it";
    if (exitCode(probe.status) != 0) GTEST_SKIP() << "strace cannot trace here: " << probe.out;
    whole = s.play();
    ASSERT_EQ(exitCode(whole.status), 0) << whole.out;
  }
  Session s;
  Outcome whole;
};
}  // namespace

// The session killed at its first write call, then at its second, and so on until it runs to its
// end: each time the profile holds the state after a whole step, never a debit without what it
// bought nor the reverse, and a later kill never keeps less than an earlier one.
TEST_F(WriteFaults, NoPurchaseIsHalfWrittenWhereverAKillLands) {
  std::vector<Profile> states;
  for (const Json& d : dumps(whole.trace)) states.push_back(d["store"].get<Profile>());
  ASSERT_EQ(states.size(), size_t{kPurchases + 1});
  ASSERT_EQ(states.front(), kStart);
  size_t reached = 0;
  int kills = 0;
  for (int call = 1;; ++call) {
    Outcome o = s.play("signal=SIGKILL:when=" + std::to_string(call));
    if (!killed(o.status)) {
      EXPECT_EQ(exitCode(o.status), 0) << o.out;
      break;
    }
    ++kills;
    Profile found = s.inFile();
    auto at = std::find(states.begin(), states.end(), found);
    if (at == states.end()) {
      ADD_FAILURE() << "killed at write call " << call << ": half a purchase in the profile: " << describe(found);
      continue;
    }
    size_t state = static_cast<size_t>(at - states.begin());
    EXPECT_GE(state, reached) << "killed at write call " << call << ": a later kill kept less";
    reached = std::max(reached, state);
    ASSERT_LT(call, 1000) << "the session never ran to its end";
  }
  std::printf("%d write calls, each killed once\n", kills);
  EXPECT_GE(kills, 2 * kPurchases) << "a write call for each purchase at least";
  EXPECT_EQ(reached, size_t{kPurchases}) << "the last kill keeps the last purchase";
  EXPECT_EQ(s.inFile(), states.back());
}

// The disk is full from the first purchase on, for a while or to the end: the player is told, the
// trace reports only what reached the file, whatever waited is saved once there is room (at the
// latest as the game quits), and a game that quits with values unsaved says which and exits 2.
TEST_F(WriteFaults, AFullDiskIsToldAndWhatWaitsIsSavedOnceThereIsRoom) {
  const Profile last = traced(kStart, whole.trace);
  // The first purchase's write call: the first whose failure fails a save.
  int first = 1;
  while (s.play("error=ENOSPC:when=" + std::to_string(first)).out.find("could not save") == std::string::npos) {
    ASSERT_LT(++first, 100) << "no write call of a purchase found";
  }
  struct Case {
    const char* name;
    int failing;  // write calls from the first purchase's on; 0 for every one
    int exitCode;
    Profile kept;
  };
  const Case cases[] = {
      {"full from the first purchase to the end", 0, 2, kStart},
      {"room again after two saves", 2, 0, last},
      {"room again only as the game quits", kPurchases, 0, last},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string when = std::to_string(first) + (c.failing ? ".." + std::to_string(first + c.failing - 1) : "+");
    Outcome o = s.play("error=ENOSPC:when=" + when);
    EXPECT_EQ(exitCode(o.status), c.exitCode) << o.out;
    EXPECT_EQ(s.inFile(), c.kept);
    EXPECT_EQ(traced(kStart, o.trace), c.kept) << "the trace reports what reached the file";
    std::vector<Json> seen = dumps(o.trace);
    ASSERT_EQ(seen.size(), size_t{kPurchases + 1});
    EXPECT_EQ(seen[1]["SaveNotice"]["message"], "Progress could not be saved: the disk is full");
    EXPECT_EQ(seen.back()["SaveNotice"]["message"], c.failing == 2 ? "" : "Progress could not be saved: the disk is full");
    EXPECT_NE(o.out.find(R"([warning] could not save "Coins", "JtPckS" in the profile: the disk is full)"), std::string::npos) << o.out;
    const char* lostLine =
        R"(progress could not be saved (the disk is full); lost: "Coins", "JtPckS", "MgnSv", "ToplamOrb", "Elmas", "Ayla", "SecilenKarakter")";
    bool lost = o.out.find(lostLine) != std::string::npos;
    EXPECT_EQ(lost, c.exitCode == 2) << o.out;
  }
}
