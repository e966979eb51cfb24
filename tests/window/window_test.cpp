// The game in a real window under Xvfb: a scripted session's shots must show a menu with text, a
// run with trains and coins, the game-over panel and a character, not a blank or broken frame; the
// window's loop steps the game as the headless driver does; a recorded session replays headless exactly.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "child_process.h"

namespace {
struct Shot {
  int width = 0, height = 0;
  unsigned char* pixels = nullptr;
  explicit Shot(const std::string& path) { pixels = stbi_load(path.c_str(), &width, &height, nullptr, 3); }
  ~Shot() { stbi_image_free(pixels); }
  // The share of pixels, within a part of the frame (fractions, y down), that pass the test.
  double share(const std::function<bool(float r, float g, float b)>& test, float x0 = 0, float y0 = 0, float x1 = 1,
               float y1 = 1) const {
    long hits = 0, all = 0;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y) {
      for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
        const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
        hits += test(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f) ? 1 : 0;
        ++all;
      }
    }
    return all ? static_cast<double>(hits) / static_cast<double>(all) : 0;
  }
};

// A folder of its own: another test run on the machine may be drawing at the same time.
std::string freshDir(const char* what) {
  std::string dir = ::testing::TempDir() + "lanedash_" + what + "_" + std::to_string(getpid()) + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}


bool white(float r, float g, float b) { return r > 0.9f && g > 0.9f && b > 0.9f; }
bool trainRed(float r, float g, float b) { return r > 0.45f && r > 2.2f * g && r > 2.2f * b; }
bool gold(float r, float g, float b) { return r > 0.75f && g > 0.55f && b < 0.35f && r > g; }
bool buttonBlue(float r, float g, float b) { return b > 0.7f && b > r * 1.6f && g > 0.3f; }
bool darkPanel(float r, float g, float b) { return r < 0.35f && g < 0.35f && b < 0.45f; }
bool anyBody(float r, float, float b) { return r > 0.6f && r > b * 1.5f; }
bool gravel(float r, float g, float b) { return std::max({r, g, b}) - std::min({r, g, b}) < 0.08f && r < 0.4f; }
}  // namespace

TEST(SlowWindow, AScriptedSessionDrawsEveryScreen) {
  // A folder of its own: another test run on the machine may be drawing at the same time.
  std::string dir = ::testing::TempDir() + "lanedash_window_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  std::string tests = LANEDASH_TESTS_DIR;
  // Drawn at a quarter of 1280x720's pixels, which a software rasteriser fills four times as fast.
  std::string cmd = underXvfb(dir) + LANEDASH_BINARY + " --window-size 640x360 --script " + tests +
                    "/window/session.txt --blocks " + tests + "/fixtures/blocks_middle_free.json --profile " + dir +
                    "window_profile.db --screenshot-at 10:" + dir + "w_menu.png --screenshot-at 50:" + dir +
                    "w_chars.png --screenshot-at 715:" + dir + "w_run.png --screenshot-at 1130:" + dir +
                    "w_over.png > " + dir + "window.log 2>&1";
  std::remove((dir + "window_profile.db").c_str());
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd << "\nsee " << dir << "window.log";

  // What a player sees on the console: no debug lines without --verbose, and no audio library's own
  // error lines; without a sound device, one warning.
  std::ifstream log(dir + "window.log");
  std::string line;
  int warnings = 0;
  while (std::getline(log, line)) {
    EXPECT_EQ(line.rfind("[debug]", 0), std::string::npos) << line;
    EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
    EXPECT_EQ(line.find("AL lib"), std::string::npos) << line;
    warnings += line.rfind("[warning]", 0) == 0;
  }
  EXPECT_LE(warnings, 1);

  Shot menu(dir + "w_menu.png"), chars(dir + "w_chars.png"), run(dir + "w_run.png"), over(dir + "w_over.png");
  for (const Shot* s : {&menu, &chars, &run, &over}) {
    ASSERT_NE(s->pixels, nullptr);
    EXPECT_EQ(s->width, 640);
  }
  EXPECT_GT(menu.share(white), 0.01) << "the menu's text";
  EXPECT_GT(menu.share(buttonBlue), 0.05) << "the menu's buttons";
  EXPECT_GT(run.share(trainRed), 0.02) << "trains in the run";
  EXPECT_GT(run.share(gold), 0.001) << "coins in the run";
  EXPECT_GT(run.share(gravel, 0.3f, 0.7f, 0.7f, 1), 0.2) << "the track bed under the runner";
  EXPECT_GT(over.share(darkPanel, 0.3f, 0.3f, 0.7f, 0.7f), 0.3) << "the game-over panel";
  EXPECT_GT(over.share(white, 0.3f, 0.2f, 0.7f, 0.8f), 0.01) << "its text";
  EXPECT_GT(chars.share(anyBody, 0.42f, 0.45f, 0.58f, 0.78f), 0.02) << "a character in the carousel, below the shop's tabs";
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);  // the shots stay when something failed
}

// The window's loop on a clock of 144 frames a second, and the headless driver: one game, step for
// step (the frame clock's own test holds the other display rates). The trace's dumps hold the
// runner's lane glide, its jump's top, its distance and the score.
TEST(SlowWindow, ItsLoopStepsTheGameAsHeadlessDoes) {
  std::string dir = freshDir("rates");
  std::string tests = LANEDASH_TESTS_DIR, bin = LANEDASH_BINARY, script = tests + "/window/rates.txt";
  std::string cmd = underXvfb(dir) + bin + " --window-size 640x360 --script " + script + " --clock-hz 144 --profile " + dir +
                    "window.db --trace " + dir + "window.jsonl > " + dir + "window.log 2>&1 && " + bin +
                    " --headless --script " + script + " --trace " + dir + "headless.jsonl";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string headless = readAll(dir + "headless.jsonl");
  ASSERT_NE(headless.find("\"event\":\"dump\""), std::string::npos);
  ASSERT_NE(headless.find("\"currentLane\":0"), std::string::npos) << "the lane change was made";
  EXPECT_EQ(readAll(dir + "window.jsonl"), headless) << "see " << dir;
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

// A session in the window, with taps, keys, a swipe and the pad, recorded on a profile that holds
// gold: the recording replayed headless from its own header and store lines gives the live trace.
TEST(SlowWindow, ARecordedSessionReplaysHeadlessWithTheSameTrace) {
  std::string dir = freshDir("record");
  std::string tests = LANEDASH_TESTS_DIR, bin = LANEDASH_BINARY, profile = dir + "profile.db";
  std::ofstream(dir + "gold.txt") << "click ShopButton\nframes 1\nclick FreeRewardsButton\nframes 40\nclick GoldAdButton\nframes 1\nad finish\nframes 1\n";
  std::string cmd = bin + " --headless --profile " + profile + " --script " + dir + "gold.txt && " + underXvfb(dir) + bin +
                    " --script " + tests + "/window/recorded_session.txt --profile " + profile + " --record " + dir +
                    "session.txt --trace " + dir + "live.jsonl > " + dir + "window.log 2>&1 && " + bin +
                    " --headless --script " + dir + "session.txt --trace " + dir + "replay.jsonl";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string recording = readAll(dir + "session.txt");
  for (const char* line : {"# seed: 1\n", "# scene: MenuScene\n", "store Coins 500\n", "touch began 340 384 0\n", "key Space\n",
                           "touch moved 540 300 0\n", "pad Right\n", "key Escape\n", "pad Start\n"}) {
    EXPECT_NE(recording.find(line), std::string::npos) << line << " in\n" << recording;
  }
  std::string live = readAll(dir + "live.jsonl");
  EXPECT_NE(live.find("\"name\":\"pauseButton\""), std::string::npos) << "the session got as far as the pause";
  EXPECT_EQ(readAll(dir + "replay.jsonl"), live);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}
