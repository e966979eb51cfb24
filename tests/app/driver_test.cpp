// The headless driver: script errors name FILE:LINE, options and exit codes, hostile inputs and
// outputs that cannot be written, byte-identical traces.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/script.h"
#include "child_process.h"
#include "core/rules_version.h"
#include "platform/input.h"
#include "platform/preference_store.h"
#include "stores/sqlite/sqlite_store.h"

namespace {
// Carries what a test judges a run by. The exit code is -1 when the command did not end by
// exiting, so a crash can't pass for one of the expected codes.
struct Outcome {
  int exitCode;
  std::string out;
};

// Runs a shell command and collects its standard output.
Outcome shell(const std::string& cmd) {
  // popen hands the text to the shell, so quotes and redirections inside cmd take effect. Only
  // standard output comes through the pipe; a caller that wants standard error adds "2>&1" itself.
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // pclose waits for the command and returns a packed wait status, not the exit code. It must be
  // unpacked with the W macros before it can be compared with 0, 1 or 2.
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the real binary with `script` on standard input; stderr joins stdout.
Outcome lanedash(const std::string& args, const std::string& script) {
  // One file per call: ctest runs the tests of this file in parallel processes.
  std::string path = ::testing::TempDir() + "lanedash_script_XXXXXX";
  // mkstemp overwrites the six X's in place, which is why it gets the string's own buffer, and
  // creates the file so that no other process can take the same name. Its descriptor is closed at
  // once because the next line reopens the file by name.
  close(mkstemp(path.data()));
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the shell below reads it.
  std::ofstream(path) << script;
  // The arguments are pasted in unescaped, so callers quote names with spaces themselves, as in
  // --scene "Game Play". The script reaches the program only as standard input, so it counts only
  // when the arguments say "--script -".
  Outcome r = shell(std::string(LANEDASH_BINARY) + " " + args + " < " + path + " 2>&1");
  std::remove(path.c_str());
  return r;
}

// A blocks file whose first block holds `cell` in its centre lane's first cell, or `firstCell`
// verbatim (any JSON) in its left lane.
std::string blocksWith(const std::string& centre0, const std::string& leftCell = "\"None\"") {
  // Two empty cells, used for every lane the caller has no say in.
  std::string lane = "[\"None\", \"None\"]";
  return "{\"firstBlock\": {\"name\": \"start\", \"left\": [" + leftCell + ", \"None\"], \"center\": [\"" + centre0 +
         "\", \"None\"], \"right\": " + lane + "},\n \"blocks\": [{\"name\": \"open\", \"left\": " + lane +
         ", \"center\": " + lane + ", \"right\": " + lane + "}]}\n";
}
}  // namespace

// Each text must be refused with exactly the message beside it, so a change of wording in the
// parser has to be made here too.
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
      {"key \x1b[2J\n", "s.txt:1: unknown key \"\\x1b[2J\" (a letter A to Z, a digit 0 to 9, Up Down Left Right Escape Enter Space Backspace Tab)"},
      {"# a comment\n\nkey q\n", "s.txt:3: unknown key \"q\" (a letter A to Z, a digit 0 to 9, Up Down Left Right Escape Enter Space Backspace Tab)"},
      {"swipe 0 0 10\n", "s.txt:1: swipe takes 4 to 5 arguments, got 3"},
      {"swipe 0 0 10 10 0\n", "s.txt:1: bad number \"0\" (a whole number from 1 to 100000000)"},
      {"touch press 1 2\n", "s.txt:1: unknown touch phase \"press\" (began moved stationary ended canceled)"},
      {"pointer left 1 2\n", "s.txt:1: pointer takes down or up, not \"left\""},
      {"expect scene ~ x\n", "s.txt:1: unknown comparison \"~\" (== != < <= > >=)"},
      {"dump now\n", "s.txt:1: dump takes 0 arguments, got 1"},
      {"tap 1\n", "s.txt:1: tap takes 2 arguments, got 1"},
      {"touch began 1e39 0\n", "s.txt:1: bad number \"1e39\" (too large for a screen position)"},
      {"pad X\n", "s.txt:1: unknown pad button \"X\" (A B Start Up Down Left Right)"},
      {"background maybe\n", "s.txt:1: background takes on or off, not \"maybe\""},
      {"viewport 0 720\n", "s.txt:1: viewport takes a width and a height from 1 to 16384 pixels"},
      {"viewport 1280 720 2 0\n", "s.txt:1: viewport takes a width and a height, then a density, then four insets (left right bottom top)"},
      {"viewport 1280 720 0.1\n", "s.txt:1: viewport's density is from 0.5 to 8 pixels per dp"},
      {"viewport 1280 720 1 640 640 0 0\n", "s.txt:1: viewport's insets are at least 0 and leave some of the screen"},
      {"frames 1\nstore Coins 1\n", "s.txt:2: store sets the profile before the first frame: it goes before every command"},
      {"store Coins 2147483648\n", "s.txt:1: bad number \"2147483648\" (a whole number from -2147483648 to 2147483647)"},
      {"# sead: 3\n", "s.txt:1: unknown header field \"sead\" (seed scene blocks ads ad-latency fps date run version)"},
  };
  for (const Case& c : cases) {
    // A new Script and error string for each case, so nothing left by an earlier parse can make a
    // later one look right.
    Script s;
    std::string error;
    EXPECT_FALSE(parseScript("s.txt", c.text, s, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Script, TheBoundsThemselvesParse) {
  // The counterpart of the refusals above: the limits are inclusive, so 100000 seconds, 0 seconds
  // and 100000000 frames are accepted. The script is only parsed here, since running it would take
  // far too long.
  Script s;
  std::string error;
  EXPECT_TRUE(parseScript("s.txt", "seconds 100000\nseconds 0\nframes 100000000\n", s, error)) << error;
}

// A script opens with its header fields and the profile's values; past the first command a header
// line is a comment, and prose comments are never fields.
TEST(Script, TheHeaderAndTheStoreOpenTheScript) {
  Script s;
  std::string error;
  ASSERT_TRUE(parseScript("s.txt",
                          "# seed: 9\n# A comment: with a colon\n# scene: Game Play\nstore \"Best Score\" 157\nstore \"a\\\"b\" -3\n"
                          "frames 1\n# seed: 4\n",
                          s, error))
      << error;
  ASSERT_EQ(s.header.size(), 2u);
  EXPECT_EQ(s.header[0].key, "seed");
  EXPECT_EQ(s.header[0].value, "9");
  EXPECT_EQ(s.header[1].value, "Game Play");
  EXPECT_EQ(s.header[1].line, 3);
  // Store values keep the order of the script, and the escaped quote in the second key is resolved
  // to a plain one.
  EXPECT_EQ(s.store, (std::vector<std::pair<std::string, int>>{{"Best Score", 157}, {"a\"b", -3}}));
  // Store lines are kept apart from the commands, which leaves "frames 1" as the only one.
  EXPECT_EQ(s.commands.size(), 1u);
}

// Each event a recording writes parses back to itself.
TEST(Script, ARecordingsLinesParseToTheEventsTheyCameFrom) {
  // Builds an event from the defaults and changes only what the setter touches. The comparison
  // below can therefore also catch a field that the round trip should have left alone.
  auto event = [](InputEvent::Kind kind, auto&& set) {
    InputEvent e;
    e.kind = kind;
    set(e);
    return e;
  };
  using K = InputEvent::Kind;
  // The values are chosen to be hard to write as text. 1/3 and 719.9999 need enough digits to
  // return as the same float, and the button name with a quote, a hash, a backslash and a tab
  // would break into pieces if it were not escaped. The three viewports cover the three forms a
  // script accepts: size alone, size with density, and size with density and four insets.
  const InputEvent events[] = {
      event(K::Key, [](InputEvent& e) { e.key = Key::Space; }),
      event(K::Touch, [](InputEvent& e) { e.phase = TouchPhase::Moved, e.id = 3, e.position = {640.125f, 1.0f / 3}; }),
      event(K::Pointer, [](InputEvent& e) { e.on = true, e.position = {-0.0f, 719.9999f}; }),
      event(K::Press, [](InputEvent& e) { e.name = "Play Button"; }),
      event(K::Press, [](InputEvent& e) { e.name = "a\"#\\b\tc"; }),
      event(K::Ad, [](InputEvent& e) { e.on = true; }),
      event(K::AdWatched, [](InputEvent&) {}),
      event(K::Background, [](InputEvent& e) { e.on = false; }),
      event(K::Pad, [](InputEvent& e) { e.pad = PadButton::Start; }),
      event(K::Viewport, [](InputEvent& e) { e.screen.pixels = {1920, 1080}; }),
      event(K::Viewport, [](InputEvent& e) { e.screen = Viewport{{1170, 2532}, 3}; }),
      event(K::Viewport, [](InputEvent& e) { e.screen = Viewport{{2532, 1170}, 3, 141, 141, 63, 0.5f}; }),
  };
  for (const InputEvent& e : events) {
    // The round trip has three steps: scriptLine writes the event as text, parseScript turns the
    // text into a command, and eventOf turns the command back into an event. A new kind of event
    // or a new field needs support in all three.
    std::string line = scriptLine(e);
    Script s;
    std::string error;
    ASSERT_TRUE(parseScript("r.txt", line, s, error)) << line << ": " << error;
    // One event must give exactly one command; otherwise the check of the first command below
    // would miss the rest.
    ASSERT_EQ(s.commands.size(), 1u) << line;
    InputEvent back;
    ASSERT_TRUE(eventOf(s.commands[0], back)) << line;
    // The fields are compared whatever the kind, so a key event must also return with its default
    // position and viewport. A field added to InputEvent is not covered until it is added here.
    EXPECT_TRUE(back.kind == e.kind && back.key == e.key && back.pad == e.pad && back.phase == e.phase && back.on == e.on &&
                back.id == e.id && back.position == e.position && back.name == e.name && back.screen.pixels == e.screen.pixels &&
                back.screen.density == e.screen.density && back.screen.insetLeft == e.screen.insetLeft &&
                back.screen.insetRight == e.screen.insetRight && back.screen.insetBottom == e.screen.insetBottom &&
                back.screen.insetTop == e.screen.insetTop)
        << line;
  }
}

TEST(Script, QuotedWordsKeepTheirSpaces) {
  Script s;
  std::string error;
  // Quotes can open in the middle of a word, so store."Best Score" stays one word despite the
  // space. The trailing "# best" is dropped as a comment and does not become part of the value.
  ASSERT_TRUE(parseScript("s.txt", "expect store.\"Best Score\" == 3 # best\nclick \"Play Button\"\n", s, error)) << error;
  ASSERT_EQ(s.commands.size(), 2u);
  // The name in an expect keeps its quotes, because they are part of a longer path, while the
  // fully quoted button name below loses them.
  EXPECT_EQ(s.commands[0].name, "store.\"Best Score\"");
  EXPECT_EQ(s.commands[0].value, "3");
  EXPECT_EQ(s.commands[1].name, "Play Button");
}

// The codes split failures by cause: 0 when the run finishes and its expectations hold, 1 when an
// expectation is not met, 2 when the script, an option or a named thing can't be used at all.
TEST(Driver, ExitCodes) {
  struct Case {
    const char* args;
    // A std::string, not a char pointer like its neighbours, because one script is put together at
    // run time from the current rules version.
    std::string script;
    int exitCode;
    const char* says;
  };
  // Where two sources give the same setting, the cases fix which one wins: --scene beats the scene
  // in the header, and a language stored in the profile beats --lang. A bad header value is
  // reported with its place in the script but in the words of the matching option, as with "# fps:
  // 5". The accepted version is built from kRulesVersion, so that case needs no edit when the
  // number changes.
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
      {"--headless --script -", "# scene: Game Play\nframes 1\nexpect scene == \"Game Play\"\n", 0, ""},
      {"--headless --script - --scene MenuScene", "# scene: Game Play\nframes 1\nexpect scene == MenuScene\n", 0, ""},
      {"--headless --script -", "# fps: 5\nframes 1\n", 2, "<stdin>:1: --fps takes a whole number from 10 to 1000, not 5"},
      {"--headless --script -", "store Coins 42\nframes 1\nexpect ToplamAltin.coins == 42\n", 0, ""},
      // The language the command line tells, unless the player chose one; the snapshot keeps the game's words.
      {"--headless --script -", "frames 1\nexpect Language.shown == en\n", 0, ""},
      {"--headless --script - --lang de-AT", "frames 1\nexpect Language.shown == de\nexpect labels.PlayButton == Play\n", 0, ""},
      {"--headless --script - --lang pt", "store Settings/Language 2\nframes 1\nexpect Language.shown == tr\n", 0, ""},
      {"--headless --script - --lang xx", "", 2, "--lang takes a language code (en, tr, es, pt-BR, de, fr, it, id), not xx"},
      // A recording names the version of the game that made it; a script without one is written by hand.
      {"--headless --script -", "# version: " + std::to_string(kRulesVersion) + "\nframes 1\n", 0, ""},
      {"--headless --script -", "# seed: 3\n# version: 0\nframes 1\n", 2, "lanedash: <stdin>:2: recorded by an older version of the game"},
      {"--headless --script -", "# version: 99999\nframes 1\n", 2, "lanedash: <stdin>:1: recorded by a newer version of the game"},
      {"--headless --script -", "# version: 1.5\nframes 1\n", 2, "lanedash: <stdin>:1: bad version \"1.5\""},
  };
  for (const Case& c : cases) {
    // The result holds standard output and standard error together, so a message is found
    // whichever of the two it was written to.
    Outcome r = lanedash(c.args, c.script);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << c.script << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
}

// What no finger could press, a script cannot click: a button under the ad on screen or under a
// panel. A tap goes to the topmost button where it lands, the panel's and not the one beneath.
TEST(Driver, AClickOrATapReachesOnlyWhatAFingerCould) {
  // The result of a run on the first train, its gift ad watched: the chest's panel takes the
  // result's place.
  const std::string chest = "# scene: Game Play\nframes 2\nclick tapToStart\nseconds 8\nclick GameOverGiftButton\nframes 1\n"
                            "ad finish\nframes 1\nexpect buttons.kapaliSandik.active == true\n";
  const std::string settings = "# scene: Game Play\nframes 2\nclick tapToStart\nframes 30\nclick pauseButton\nframes 1\n"
                               "click SettingsButton\nframes 1\n";
  struct Case {
    const char* name;
    std::string script;
    int exitCode;
    const char* says;
  };
  // Three kinds of unsuccessful click are kept apart. A covered button ends the run with code 1, a
  // name that does not exist gives 2 (see the exit code test), and a button that exists but is
  // inactive lets the run go on: GameOverKarakterButton is clicked while the chest is up and the
  // scene stays "Game Play". The last case clicks the same button once the panel is closed and
  // does change the scene, which shows the earlier click failed only because of the panel.
  const Case cases[] = {
      {"a button under the ad on screen",
       "click ShopButton\nframes 1\nclick FreeRewardsButton\nframes 40\nclick GoldAdButton\nframes 1\nclick DiamondAdButton\nframes 1\n", 1,
       "<stdin>:7: button \"DiamondAdButton\" is covered by the ad on screen: no finger can reach it"},
      {"a button of the pause menu under its settings", settings + "click PauseRestartButton\nframes 1\n", 1,
       "<stdin>:9: button \"PauseRestartButton\" is covered by \"SettingsPanel\": no finger can reach it"},
      {"a button of the result while the chest has its place", chest + "expect buttons.GameOverKarakterButton.active == false\nclick GameOverKarakterButton\nframes 1\n"
               "expect scene == \"Game Play\"\n",
       0, ""},
      {"a tap on the chest",
       chest + "tap 640 330\nframes 2\nexpect buttons.kapaliSandik.active == false\nexpect buttons.RestartButton.active == false\n"
               "expect scene == \"Game Play\"\n",
       0, ""},
      {"the chest's panel closed, the result's button", chest + "click kapaliSandik\nframes 1\nclick HediyeCloseButton\nframes 1\nclick GameOverKarakterButton\nframes 2\n"
                                                              "expect scene == KarakterScene\n",
       0, ""},
  };
  for (const Case& c : cases) {
    Outcome r = lanedash("--headless --script -", c.script);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << "\n" << r.out;
  }
}

// The debug log lines reach standard error only with --verbose; the trace has them either way.
TEST(Driver, DebugLinesReachStandardErrorOnlyWhenVerbose) {
  for (bool verbose : {false, true}) {
    // With "--trace -" the trace goes to standard output and is mixed with standard error in one
    // string. The two copies of the message can still be told apart, because the log line starts
    // with "[debug]" and the trace has it as JSON.
    Outcome r = lanedash(std::string("--headless --script - --trace -") + (verbose ? " --verbose" : ""), "frames 2\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Comparing the search result with the flag checks both directions at once: the line must be
    // there with --verbose and must be absent without it.
    EXPECT_EQ(r.out.find("[debug] Toplam Orb: ") != std::string::npos, verbose) << r.out;
    EXPECT_NE(r.out.find("\"level\":\"debug\",\"text\":\"Toplam Orb: "), std::string::npos) << "the trace keeps it";
  }
}

TEST(Driver, AnUnusableProfileFolderStopsWithItsPath) {
  // A plain file stands where a folder is needed, so nothing can be created beneath it, whatever
  // rights the test runs with. The process id keeps the name apart from those of tests running at
  // the same time.
  std::string blocker = ::testing::TempDir() + "lanedash_blocker_" + std::to_string(getpid());
  std::ofstream(blocker) << "x";
  Outcome r = lanedash("--headless --script - --profile " + blocker + "/p/profile.db", "frames 1\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find(blocker + "/p"), std::string::npos) << r.out;
}

TEST(Driver, TheSameScriptGivesTheSameTraceByteForByte) {
  // Mixes a key, a swipe, a fractional time and two dumps, so that the compared traces cover input
  // and track state as well as the passing of frames.
  const char* script = "frames 10\ndump\nkey D\nswipe 100 100 100 300\nseconds 1.5\ndump\n";
  Outcome a = lanedash("--headless --script - --trace - --scene \"Game Play\" --seed 7", script);
  Outcome b = lanedash("--headless --script - --trace - --scene \"Game Play\" --seed 7", script);
  EXPECT_EQ(a.exitCode, 0) << a.out;
  // Two runs that print nothing would also be equal, so the comparison means something only if
  // there is output.
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

// A player's run through the real binary: the pickups in the runner's lane, then the deadly train.
TEST(Driver, PickupsThenATrainLeaveTheirTraceInOrder) {
  std::string trace = ::testing::TempDir() + "lanedash_pickups_" + std::to_string(getpid()) + ".jsonl";
  std::string dir = LANEDASH_TESTS_DIR;
  // The script comes from a file named in the arguments, so the text for standard input is left
  // blank. The score expected below depends on this seed, this blocks file and this script
  // together; changing one of them can change the number.
  Outcome run = lanedash("--headless --seed 9 --scene 'Game Play' --blocks " + dir +
                             "/fixtures/blocks_pickups_then_train.json --trace " + trace + " --script " + dir +
                             "/e2e/pickups_then_train.txt",
                         "");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::string all = readAll(trace);
  std::remove(trace.c_str());
  // A selection of what the trace must hold, from the first pickup to the end of the game. Other
  // lines may lie between them.
  const char* inOrder[] = {
      "\"text\":\"Elmas Alindi\"",
      "\"event\":\"store\",\"key\":\"Elmas\",\"value\":1",
      "\"text\":\"Miknatis Alindi\"",
      "\"event\":\"store\",\"key\":\"Best Score\",\"value\":3877",
      "\"state\":\"deathArka\"",
      "\"name\":\"Game.gameState\",\"value\":\"GameOver\"",
  };
  // Each search starts where the previous one matched, so a line that appears only earlier in the
  // trace counts as missing. That is how one loop checks both presence and order.
  size_t at = 0;
  for (const char* line : inOrder) {
    size_t found = all.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " missing, or out of order";
    at = found;
  }
  // The ordered search would be content with a best score written several times. Counting over the
  // whole trace makes sure it is stored once in the run.
  size_t bestScoreWrites = 0;
  for (size_t p = all.find("\"key\":\"Best Score\""); p != std::string::npos; p = all.find("\"key\":\"Best Score\"", p + 1)) {
    ++bestScoreWrites;
  }
  EXPECT_EQ(bestScoreWrites, 1u);
}

// Inputs that once crashed, hung or lost data, and outputs that cannot be written: each is a
// message and exit code 2 (or the run's own code), and nothing given as input is overwritten.
TEST(Driver, HostileInputsAndUnwritableOutputsStopWithAMessage) {
  std::string dir = ::testing::TempDir() + "lanedash_inputs_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string bin = LANEDASH_BINARY, profile = dir + "/p.db";
  // The brackets take the place of the left cell as raw JSON, 100,000 opened and then closed. A
  // parser that recursed on each one could exhaust the stack, so the expected result is a refusal
  // at 64 levels.
  std::ofstream(dir + "/deep.json") << blocksWith("None", std::string(100000, '[') + std::string(100000, ']'));
  // With its two quotes the cell is 100,002 bytes long, the figure the message must give while
  // showing only part of the text.
  std::ofstream(dir + "/long.json") << blocksWith("None", "\"" + std::string(100000, 'x') + "\"");
  std::ofstream(dir + "/train.json") << blocksWith("Train");
  std::ofstream(dir + "/barricade.json") << blocksWith("Barigade");
  std::ofstream(dir + "/ramp.json") << blocksWith("SlantTrain");
  std::ofstream(dir + "/dump.txt") << "frames 10\ndump\n";
  std::ofstream(dir + "/far.txt") << "frames 1\nseconds 1e300\n";
  std::ofstream(dir + "/escape.txt") << "click \"\x1b[31mX\"\n";
  std::ofstream(dir + "/kept.txt") << "kept";
  // Three ways for two paths to mean one file: a symbolic link, a hard link, and a symbolic link
  // whose target does not exist yet. Comparing path texts would miss all three, and the last can't
  // be found by looking up an existing file.
  std::filesystem::create_symlink(dir + "/kept.txt", dir + "/kept-link");
  std::filesystem::create_hard_link(dir + "/kept.txt", dir + "/kept-hard");
  std::filesystem::create_symlink(dir + "/future.txt", dir + "/ahead");
  // Opening a pipe to read can wait forever for a writer, and this one has none. The case that
  // uses it as the profile expects an error message instead of a hang.
  ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0644), 0);
  // Fills the profile before the cases run, so that there are stored values to lose. It has to
  // come before the snapshot taken below.
  ASSERT_EQ(shell(bin + " --headless --profile " + profile + " --script " + dir + "/dump.txt").exitCode, 0);
  // Opens the profile afresh on each call, so it reports what is on disk at that moment, and the
  // store is closed again on return. A profile that can't be opened gives an empty map.
  auto values = [&] {
    StoreOpenResult opened = openSqliteStore(profile, [](const std::string&) {});
    return opened.store ? std::map<std::string, int>(opened.store->values().begin(), opened.store->values().end())
                        : std::map<std::string, int>{};
  };
  const std::map<std::string, int> stored = values();
  // Needed for the check below to mean anything: as the snapshot is not empty, a profile that was
  // wiped or can't be opened any more differs from it and is reported as changed.
  ASSERT_FALSE(stored.empty());
  auto profileKept = [&] { return values() == stored ? "" : "the profile changed"; };
  auto keptKept = [&] {
    return readAll(dir + "/kept.txt") == "kept" ? "" : "kept.txt changed";
  };
  // Looks for both names a refused run might have created: the plain output and the target of the
  // dangling link.
  auto noneMade = [&] {
    return std::filesystem::exists(dir + "/out.txt") || std::filesystem::exists(dir + "/future.txt") ? "an output was made" : "";
  };
  struct Case {
    const char* name;
    std::string command;  // its output is standard output and standard error together
    int exitCode;
    std::string says;
    std::function<std::string()> check;  // empty when all else holds
  };
  const std::string h = bin + " --headless ";
  // The cases run in this order and share one folder, so a file left behind by one would be seen
  // by the checks of the next. The display number for the screenshot case lies between 100 and
  // 499; process 1234, for instance, starts from 134.
  const Case cases[] = {
      {"a directory as the script", h + "--script " + dir, 2, "cannot read the script " + dir + ": Is a directory", nullptr},
      {"a directory as the blocks", h + "--blocks " + dir, 2, "cannot read " + dir + ": Is a directory", nullptr},
      {"100,000 nested brackets in a cell", h + "--blocks " + dir + "/deep.json", 2,
       dir + "/deep.json:1: brackets nested deeper than 64 levels", nullptr},
      {"a 100,000-byte cell", h + "--blocks " + dir + "/long.json", 2, "xxx... (100002 bytes), not one of", nullptr},
      {"an endless script file", h + "--script /dev/zero", 2,
       "cannot read the script /dev/zero: longer than 16 MiB, the most an input file may hold", nullptr},
      {"endless standard input", h + "--script - < /dev/zero", 2, "cannot read the script <stdin>: longer than 16 MiB", nullptr},
      {"an endless blocks file", h + "--blocks /dev/urandom", 2, "cannot read /dev/urandom: longer than 16 MiB", nullptr},
      {"seconds past their bound", h + "--script " + dir + "/far.txt", 2,
       dir + "/far.txt:2: bad number \"1e300\" (seconds from 0 to 100000)", nullptr},
      {"--fps below the range", h + "--fps 9", 2, "--fps takes a whole number from 10 to 1000, not 9", nullptr},
      {"--fps above the range", h + "--fps 1001", 2, "--fps takes a whole number from 10 to 1000, not 1001", nullptr},
      {"a window size without its height", h + "--window-size 390", 2, "--window-size takes WIDTHxHEIGHT, each from 200 to 8192, not 390", nullptr},
      {"a window size too small", h + "--window-size 100x844", 2, "--window-size takes WIDTHxHEIGHT", nullptr},
      {"a first block with a train where the runner starts", h + "--blocks " + dir + "/train.json", 2,
       "block \"start\": the runner starts in lane 1 at cell 0, where a train stands", nullptr},
      {"a first block with a barricade where the runner starts", h + "--blocks " + dir + "/barricade.json", 2,
       "where a barricade stands", nullptr},
      {"a first block with a ramp where the runner starts", h + "--blocks " + dir + "/ramp.json --script " + dir + "/dump.txt",
       0, "", nullptr},
      {"the trace on the profile, and a bad option after it",
       h + "--profile " + profile + " --trace " + profile + " --scene Nope", 2, "unknown scene \"Nope\"", profileKept},
      {"the trace on the profile by another spelling",
       h + "--profile " + profile + " --trace " + dir + "/./p.db --script " + dir + "/dump.txt", 2,
       "--trace " + dir + "/./p.db is the profile " + profile + "; choose another file", profileKept},
      {"the recording on the trace", h + "--script " + dir + "/dump.txt --trace " + dir + "/out.txt --record " + dir + "/out.txt",
       2, "--record " + dir + "/out.txt and --trace " + dir + "/out.txt are one file; give each its own", noneMade},
      {"the recording on the trace by another spelling",
       h + "--script " + dir + "/dump.txt --trace " + dir + "/out.txt --record " + dir + "/./out.txt", 2, "are one file", noneMade},
      {"the recording on the trace through a symbolic link",
       h + "--script " + dir + "/dump.txt --trace " + dir + "/kept.txt --record " + dir + "/kept-link", 2, "are one file", keptKept},
      {"the recording on the trace through a hard link",
       h + "--script " + dir + "/dump.txt --trace " + dir + "/kept-hard --record " + dir + "/kept.txt", 2, "are one file", keptKept},
      {"the recording on the trace through a link to a file not there yet",
       h + "--script " + dir + "/dump.txt --trace " + dir + "/future.txt --record " + dir + "/ahead", 2, "are one file", noneMade},
      {"the recording and the trace both on standard output", h + "--script " + dir + "/dump.txt --trace - --record -", 2,
       "--record - and --trace - are one file", nullptr},
      {"a pipe as the profile", h + "--profile " + dir + "/pipe --script " + dir + "/dump.txt", 2,
       "cannot open the profile " + dir + "/pipe", nullptr},
      {"a trace on a full device", h + "--script " + dir + "/dump.txt --trace /dev/full", 2,
       "the trace /dev/full was not all written: No space left on device", nullptr},
      // Its own display number to start the search from: the window test starts an X server too.
      {"a screenshot into a missing folder",
       underXvfb(dir, 100 + getpid() % 400) + bin + " --frames 3 --profile " + dir +
           "/w.db --screenshot " + dir + "/no/such/folder/shot.png",
       2, "cannot write the screenshot " + dir + "/no/such/folder/shot.png", nullptr},
      {"control bytes in a button name", h + "--script " + dir + "/escape.txt", 2, "unknown button \"\\x1b[31mX\"", nullptr},
  };
  for (const Case& c : cases) {
    // Goes through shell and not lanedash, because the cases bring their own redirections, such as
    // "< /dev/zero", and one of them wraps the binary in an X server.
    Outcome r = shell(c.command + " 2>&1");
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out;
    // Only the first 2000 characters are shown on failure, since a trace or an uncut input could
    // flood the report.
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << "\n" << r.out.substr(0, 2000);
    if (!c.says.empty()) {
      // Finds the line that contains the message: from the line break before it, or the start of
      // the output, to the one after it.
      size_t at = r.out.find(c.says), lineStart = r.out.rfind('\n', at), lineEnd = r.out.find('\n', at);
      if (lineEnd == std::string::npos) lineEnd = r.out.size();
      // The line must stay under 500 characters even when the input held 100,000, so long values
      // have to be cut. A message that was not found counts as length 0, as the check above has
      // already reported it.
      EXPECT_LT(at == std::string::npos ? 0 : lineEnd - (lineStart == std::string::npos ? 0 : lineStart), 500u)
          << c.name << ": a message stays short";
    }
    // Terminals act on a raw escape byte, so input echoed in a message must have it spelled out.
    // This holds for every case, not only the one with the coloured button name.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << c.name << ": a control byte printed raw";
    if (c.check) {
      EXPECT_EQ(c.check(), "") << c.name;
    }
  }
  // With the trace on standard output, the bot's summary goes to standard error.
  Outcome bot = shell(h + "--bot --frames 600 --trace - 2>/dev/null");
  EXPECT_EQ(bot.exitCode, 0);
  EXPECT_EQ(bot.out.find("bot:"), std::string::npos);
  EXPECT_EQ(bot.out.front(), '{');
  // The order of the redirections matters: standard error is first pointed at the pipe and only
  // then is standard output discarded. The other way round, both would be lost.
  EXPECT_NE(shell(h + "--bot --frames 600 --trace - 2>&1 >/dev/null").out.find("bot: "), std::string::npos);
  std::filesystem::remove_all(dir);
}

namespace {
// The track as laid at each `dump` of a headless run's trace.
std::vector<std::string> placements(const std::string& trace) {
  std::vector<std::string> out;
  const std::string mark = "\"placed\":\"";
  // Gathers the text between each mark and the next quote, in trace order, so the result has one
  // entry for each dump and can be compared as a whole.
  for (size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1)) {
    size_t from = at + mark.size();
    out.push_back(trace.substr(from, trace.find('"', from) - from));
  }
  return out;
}

// Takes two dumps two seconds apart, so a test sees the track at two moments and expects two
// entries from placements.
const char* kDailyRun = "frames 1\nclick GameStart.OyunuBaslat\nseconds 2\ndump\nseconds 2\ndump\n";
}  // namespace

TEST(DailyRun, TheSameDateLaysTheSameTrackAndAnotherDateAnother) {
  // Uses EXPECT and not ASSERT for the exit code because gtest's ASSERT macros return without a
  // value, which a function with a result can't do.
  auto daily = [](const char* date) {
    Outcome r = lanedash(std::string("--headless --scene \"Game Play\" --run daily --date ") + date + " --script - --trace -", kDailyRun);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    return placements(r.out);
  };
  std::vector<std::string> first = daily("2026-12-23");
  // Stops the test before the second entry is read if the run gave fewer dumps than expected.
  ASSERT_EQ(first.size(), 2u);
  // Guards the comparisons that follow: without it, two runs that laid no track at all would count
  // as the same track.
  EXPECT_FALSE(first[1].empty());
  EXPECT_EQ(daily("2026-12-23"), first);
  EXPECT_NE(daily("2026-12-24"), first);
  // The day comes from the script's header as well; the option wins over it.
  EXPECT_EQ(placements(lanedash("--headless --script - --trace -",
                                std::string("# scene: Game Play\n# run: daily\n# date: 2026-12-23\n") + kDailyRun).out),
            first);
  EXPECT_EQ(placements(lanedash("--headless --date 2026-12-23 --script - --trace -",
                                std::string("# scene: Game Play\n# run: daily\n# date: 2030-01-01\n") + kDailyRun).out),
            first);
}

TEST(DailyRun, AnOrdinaryRunAfterADailyOneIsUnchangedByIt) {
  // Starts from the menu and ends with two dumps. Both runs end with exactly this text, so the
  // last two entries of each can be compared.
  const std::string ordinary = "click PlayButton\nframes 2\nclick GameStart.OyunuBaslat\nseconds 2\ndump\nseconds 2\ndump\n";
  Outcome alone = lanedash("--headless --script - --trace -", "frames 2\n" + ordinary);
  // Plays a daily run first, with one dump, then returns to the menu and goes on with the ordinary
  // run in the same process. Anything the daily run left behind, such as its date or its random
  // sequence, would show up in the later track.
  Outcome after = lanedash("--headless --date 2026-12-23 --script - --trace -",
                           "frames 2\nclick DailyButton\nframes 2\nclick GameStart.OyunuBaslat\nseconds 2\ndump\nseconds 10\n"
                           "expect Game.gameState == Start\nclick GameOverMenuButton\nframes 2\n" + ordinary);
  ASSERT_EQ(alone.exitCode, 0) << alone.out;
  ASSERT_EQ(after.exitCode, 0) << after.out;
  std::vector<std::string> once = placements(alone.out), later = placements(after.out);
  // One dump from the daily run and two from the ordinary one. The checks below rely on this
  // split.
  ASSERT_EQ(later.size(), 3u);
  // Proves that the daily run really laid a track of its own; if it had been an ordinary run, the
  // comparison below would show nothing.
  EXPECT_NE(later[0], once[0]);
  // Skips the daily entry and compares the rest with the run that had no daily one before it.
  EXPECT_EQ(std::vector<std::string>(later.begin() + 1, later.end()), once);
}

TEST(DailyRun, ABadDateOrRunIsRefusedWithItsPlace) {
  // The first date has the right form but names a day that February does not have, so checking the
  // pattern is not enough. The last case is a valid value refused for its context: a daily run
  // needs the run scene to start in.
  const std::pair<std::string, std::string> cases[] = {
      {"--date 2026-02-30", "lanedash: --date takes a day from 2000-01-01 to 9999-12-31 as YYYY-MM-DD, not 2026-02-30"},
      {"--date 23.12.2026", "lanedash: --date takes a day from 2000-01-01 to 9999-12-31 as YYYY-MM-DD, not 23.12.2026"},
      {"--run weekly", "lanedash: --run takes daily or ordinary, not weekly"},
      {"--run daily", "lanedash: --run daily starts in the run scene: give it --scene \"Game Play\""},
  };
  for (const auto& [args, message] : cases) {
    Outcome r = lanedash("--headless --script - " + args, "frames 1\n");
    EXPECT_EQ(r.exitCode, 2) << args;
    // Compares the first line only, in full, and leaves open what the program prints after it.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), message) << args;
  }
  Outcome r = lanedash("--headless --script -", "# seed: 3\n# date: 2026-12-32\nframes 1\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "lanedash: <stdin>:2: --date takes a day from 2000-01-01 to 9999-12-31 as YYYY-MM-DD, not 2026-12-32\n");
}
