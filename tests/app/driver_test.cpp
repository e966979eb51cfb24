// The headless driver: script errors name FILE:LINE, options and exit codes, byte-identical traces.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/script.h"

namespace {
struct Outcome {
  int exitCode;
  std::string out;
};

// Runs the real binary with `script` on standard input; stderr joins stdout.
Outcome lanedash(const std::string& args, const std::string& script) {
  // One file per call: ctest runs the tests of this file in parallel processes.
  std::string path = ::testing::TempDir() + "lanedash_script_XXXXXX";
  close(mkstemp(path.data()));
  std::ofstream(path) << script;
  std::string cmd = std::string(LANEDASH_BINARY) + " " + args + " < " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  std::remove(path.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
}  // namespace

TEST(Script, ErrorsNameFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"frames 1\njump\n", "s.txt:2: unknown command \"jump\""},
      {"frames\n", "s.txt:1: frames takes 1 argument, got 0"},
      {"frames 1 2\n", "s.txt:1: frames takes 1 argument, got 2"},
      {"frames ten\n", "s.txt:1: bad number \"ten\" (a whole number from 0 to 100000000)"},
      {"frames -3\n", "s.txt:1: bad number \"-3\" (a whole number from 0 to 100000000)"},
      {"frames 100000001\n", "s.txt:1: bad number \"100000001\" (a whole number from 0 to 100000000)"},
      {"seconds 1.5x\n", "s.txt:1: bad number \"1.5x\""},
      {"frames 1\nseconds 1e300\n", "s.txt:2: bad number \"1e300\" (seconds from 0 to 100000)"},
      {"seconds 100000.5\n", "s.txt:1: bad number \"100000.5\" (seconds from 0 to 100000)"},
      {"seconds -0.5\n", "s.txt:1: bad number \"-0.5\" (seconds from 0 to 100000)"},
      {"key \x1b[2J\n", "s.txt:1: unknown key \"\\x1b[2J\" (W A S D Up Down Left Right Escape)"},
      {"# a comment\n\nkey Q\n", "s.txt:3: unknown key \"Q\" (W A S D Up Down Left Right Escape)"},
      {"swipe 0 0 10\n", "s.txt:1: swipe takes 4 to 5 arguments, got 3"},
      {"swipe 0 0 10 10 0\n", "s.txt:1: bad number \"0\" (a whole number from 1 to 100000000)"},
      {"touch press 1 2\n", "s.txt:1: unknown touch phase \"press\" (began moved stationary ended canceled)"},
      {"pointer left 1 2\n", "s.txt:1: pointer takes down or up, not \"left\""},
      {"expect scene ~ x\n", "s.txt:1: unknown comparison \"~\" (== != < <= > >=)"},
      {"dump now\n", "s.txt:1: dump takes 0 arguments, got 1"},
  };
  for (const Case& c : cases) {
    Script s;
    std::string error;
    EXPECT_FALSE(parseScript("s.txt", c.text, s, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Script, TheBoundsThemselvesParse) {
  Script s;
  std::string error;
  EXPECT_TRUE(parseScript("s.txt", "seconds 100000\nseconds 0\nframes 100000000\n", s, error)) << error;
}

TEST(Script, QuotedWordsKeepTheirSpaces) {
  Script s;
  std::string error;
  ASSERT_TRUE(parseScript("s.txt", "expect store.\"Best Score\" == 3 # best\nclick \"Play Button\"\n", s, error)) << error;
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].name, "store.\"Best Score\"");
  EXPECT_EQ(s.commands[0].value, "3");
  EXPECT_EQ(s.commands[1].name, "Play Button");
}

TEST(Driver, ExitCodes) {
  struct Case {
    const char* args;
    const char* script;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {"--headless --script -", "frames 2\nexpect scene == MenuScene\n", 0, ""},
      {"--headless --script -", "frames 2\nexpect scene == \"Game Play\"\n", 1,
       "<stdin>:2: expect scene == \"Game Play\" failed: actual \"MenuScene\""},
      {"--headless --script -", "frames 2\nexpect nothing.here == 1\n", 1, "actual (missing)"},
      {"--headless --script -", "frames 1\nclick NoSuchButton\n", 2, "<stdin>:2: unknown button \"NoSuchButton\""},
      {"--headless --script -", "walk\n", 2, "<stdin>:1: unknown command \"walk\""},
      {"--headless --script - --bogus", "", 2, "unknown option --bogus"},
      {"--headless --script - --seed x", "", 2, "--seed takes a whole number"},
      {"--headless --script - --scene Nowhere", "", 2, "unknown scene \"Nowhere\""},
      {"--headless --script /no/such/script", "", 2, "cannot read the script /no/such/script"},
  };
  for (const Case& c : cases) {
    Outcome r = lanedash(c.args, c.script);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << c.script << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
}

TEST(Driver, AnUnusableProfileFolderStopsWithItsPath) {
  std::string blocker = ::testing::TempDir() + "lanedash_blocker_" + std::to_string(getpid());
  std::ofstream(blocker) << "x";
  Outcome r = lanedash("--headless --script - --profile " + blocker + "/p/profile.db", "frames 1\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find(blocker + "/p"), std::string::npos) << r.out;
}

TEST(Driver, TheSameScriptGivesTheSameTraceByteForByte) {
  const char* script = "frames 10\ndump\nkey D\nswipe 100 100 100 300\nseconds 1.5\ndump\n";
  Outcome a = lanedash("--headless --script - --trace - --scene \"Game Play\" --seed 7", script);
  Outcome b = lanedash("--headless --script - --trace - --scene \"Game Play\" --seed 7", script);
  EXPECT_EQ(a.exitCode, 0) << a.out;
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

// A player's run through the real binary: the pickups in the runner's lane, then the deadly train.
TEST(Driver, PickupsThenATrainLeaveTheirTraceInOrder) {
  std::string trace = ::testing::TempDir() + "lanedash_pickups_" + std::to_string(getpid()) + ".jsonl";
  std::string dir = LANEDASH_TESTS_DIR;
  Outcome run = lanedash("--headless --seed 9 --scene 'Game Play' --blocks " + dir +
                             "/fixtures/blocks_pickups_then_train.json --trace " + trace + " --script " + dir +
                             "/e2e/pickups_then_train.txt",
                         "");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::ifstream in(trace);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(trace.c_str());
  const char* inOrder[] = {
      "\"text\":\"Elmas Alindi\"",
      "\"event\":\"store\",\"key\":\"Elmas\",\"value\":1",
      "\"text\":\"Miknatis Alindi\"",
      "\"event\":\"store\",\"key\":\"Best Score\",\"value\":3877",
      "\"state\":\"deathArka\"",
      "\"name\":\"Game.gameState\",\"value\":\"GameOver\"",
  };
  size_t at = 0;
  for (const char* line : inOrder) {
    size_t found = all.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " missing, or out of order";
    at = found;
  }
  size_t bestScoreWrites = 0;
  for (size_t p = all.find("\"key\":\"Best Score\""); p != std::string::npos; p = all.find("\"key\":\"Best Score\"", p + 1)) {
    ++bestScoreWrites;
  }
  EXPECT_EQ(bestScoreWrites, 1u);
}
