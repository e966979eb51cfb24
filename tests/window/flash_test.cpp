// No effect flashes more than three times a second over a quarter of the screen: the brightest
// effects (the jetpack's start, the shield's break, the crash, the chest's opening) drawn in the
// window frame by frame, each frame's pixels compared with the last in relative luminance. A pixel
// makes a transition when its luminance has moved 0.1 from where its last one left it, the darker
// side below 0.8, as the guidelines measure a general flash; a flash is two opposing transitions.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.h"
#include "app/script.h"
#include "stores/sqlite/sqlite_store.h"

namespace {
constexpr int kFramesASecond = 60;
constexpr float kStep = 0.1f, kDarkerBelow = 0.8f, kShareOfScreen = 0.25f;
constexpr int kMostFlashes = 3;

struct Session {
  const char* name;
  const char* script;
  const char* blocks;  // in the tests' fixtures, or null for the built-in ones
  int from, to;        // the frames shot, every one
  std::vector<std::string> marks;  // trace lines of the effects' moments, which the shots must hold
};
// The jetpack starts at frame 1172 of the first; in the second the shield breaks near frame 243 (its
// time untraced), the runner crashes at 278, and the chest opens after the gift ad.
const char* const kCrashAndChest =
    "# scene: Game Play\n# seed: 1\nstore ToplamOrb 1\nframes 1\nclick GameStart.OyunuBaslat\nclick OrbButton\nframes 480\n"
    "click GameOverGiftButton\nframes 40\nad finish\nframes 2\nclick kapaliSandik\nframes 130\n";
const Session kSessions[] = {
    {"jetpack", "# scene: Game Play\n# seed: 3\nframes 1\nclick GameStart.OyunuBaslat\nframes 1300\n", "blocks_pickups_then_train.json",
     1160, 1290, {"\"text\":\"Jatpack Alindi\""}},
    {"shield and crash", kCrashAndChest, nullptr, 225, 345, {"\"value\":\"GameOver\""}},
    {"chest", kCrashAndChest, nullptr, 515, 640, {"\"name\":\"kapaliSandik\""}},
};

// The frame of the first trace line holding `mark`, or -1.
int frameOf(const std::string& trace, const std::string& mark) {
  size_t at = trace.find(mark);
  if (at == std::string::npos) return -1;
  size_t line = trace.rfind('\n', at);
  line = line == std::string::npos ? 0 : line + 1;
  return std::atoi(trace.c_str() + trace.find("\"frame\":", line) + 8);
}

// Relative luminance of each 8-bit sRGB level.
std::array<float, 256> linearLevels() {
  std::array<float, 256> out{};
  for (int i = 0; i < 256; ++i) {
    float c = static_cast<float>(i) / 255;
    out[static_cast<size_t>(i)] = c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  }
  return out;
}

std::vector<float> luminanceOf(const std::string& path, int& pixels) {
  static const std::array<float, 256> level = linearLevels();
  int w = 0, h = 0;
  unsigned char* rgb = stbi_load(path.c_str(), &w, &h, nullptr, 3);
  std::vector<float> out;
  if (!rgb) return out;
  pixels = w * h;
  out.resize(static_cast<size_t>(pixels));
  for (size_t i = 0; i < out.size(); ++i) out[i] = 0.2126f * level[rgb[3 * i]] + 0.7152f * level[rgb[3 * i + 1]] + 0.0722f * level[rgb[3 * i + 2]];
  stbi_image_free(rgb);
  return out;
}

// Each pixel's luminance at its last transition and that transition's sign; per frame, the share
// of the screen that made a transition opposing its last one.
struct Transitions {
  std::vector<float> at;
  std::vector<signed char> sign;
  std::vector<float> opposingShare;

  void add(const std::vector<float>& frame) {
    if (at.empty()) {
      at = frame;
      sign.assign(frame.size(), 0);
      return;
    }
    size_t opposing = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
      float d = frame[i] - at[i];
      if (std::abs(d) < kStep || std::min(frame[i], at[i]) >= kDarkerBelow) continue;
      signed char s = d > 0 ? 1 : -1;
      if (sign[i] == -s) ++opposing;
      sign[i] = s;
      at[i] = frame[i];
    }
    opposingShare.push_back(static_cast<float>(opposing) / static_cast<float>(frame.size()));
  }
  // The most flashes over a quarter of the screen in any second: a frame where a quarter of the
  // screen turns back is half a flash (the turn there and the turn back make one).
  int mostFlashesInASecond(float& largestShare) const {
    largestShare = 0;
    int most = 0;
    for (size_t start = 0; start < opposingShare.size(); ++start) {
      int turns = 0;
      for (size_t f = start; f < opposingShare.size() && f < start + kFramesASecond; ++f) {
        largestShare = std::max(largestShare, opposingShare[f]);
        if (opposingShare[f] >= kShareOfScreen) ++turns;
      }
      most = std::max(most, (turns + 1) / 2);
    }
    return most;
  }
};
}  // namespace

// The measure itself, on frames made here: half the screen turning black and white four times a
// second is four flashes; twice a second, or a tenth of the screen, passes; a slow fade is none.
TEST(Flash, TheMeasureCountsFlashesOverAQuarterOfTheScreen) {
  struct Case {
    const char* name;
    int framesPerHalfFlash;
    float share;
    float step;  // luminance a frame of a fade, or 0 for a jump
    int flashes;
  };
  const Case cases[] = {
      {"half the screen, four a second", 8, 0.5f, 0, 4},
      {"half the screen, twice a second", 15, 0.5f, 0, 2},
      {"a tenth of the screen, four a second", 8, 0.1f, 0, 0},
      {"half the screen fading over a second", 60, 0.5f, 1.0f / 60, 1},
  };
  constexpr int kPixels = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transitions t;
    for (int f = 0; f < 2 * kFramesASecond; ++f) {
      int phase = f / c.framesPerHalfFlash, within = f % c.framesPerHalfFlash;
      float bright = c.step > 0 ? std::min(1.0f, c.step * static_cast<float>(within)) : 1.0f;
      float lit = phase % 2 == 0 ? bright : 1 - bright;
      std::vector<float> frame(kPixels, 0.05f);
      for (int i = 0; i < static_cast<int>(kPixels * c.share); ++i) frame[static_cast<size_t>(i)] = 0.05f + 0.9f * lit;
      t.add(frame);
    }
    float largest = 0;
    EXPECT_EQ(t.mostFlashesInASecond(largest), c.flashes);
  }
}

TEST(SlowFlash, NoEffectFlashesMoreThanThreeTimesASecondOverAQuarterOfTheScreen) {
  for (const Session& s : kSessions) {
    SCOPED_TRACE(s.name);
    std::string dir = ::testing::TempDir() + "lanedash_flash_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "run.txt") << s.script;
    // A profile file keeps its own values: the window's is given the script's.
    {
      Script script;
      std::string error;
      ASSERT_TRUE(parseScript("run.txt", s.script, script, error)) << error;
      StoreOpenResult opened = openSqliteStore(dir + "p.db", [](const std::string&) {});
      ASSERT_TRUE(opened.store) << opened.error;
      for (const auto& [key, value] : script.store) opened.store->setInt(key, value);
      ASSERT_TRUE(opened.store->flush());
    }
    std::string shots;
    for (int f = s.from; f <= s.to; ++f) shots += " --screenshot-at " + std::to_string(f) + ":" + dir + std::to_string(f) + ".png";
    std::string blocks = s.blocks ? std::string(" --blocks ") + LANEDASH_TESTS_DIR + "/fixtures/" + s.blocks : std::string();
    std::string cmd = underXvfb(dir) + LANEDASH_BINARY +
                      " --window-size 640x360 --clock-hz 60 --script " + dir + "run.txt" + blocks + " --profile " + dir + "p.db --trace " + dir +
                      "trace.jsonl" + shots + " > " + dir + "window.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream traced(dir + "trace.jsonl");
    std::string trace((std::istreambuf_iterator<char>(traced)), std::istreambuf_iterator<char>());
    for (const std::string& mark : s.marks) {
      int frame = frameOf(trace, mark);
      EXPECT_TRUE(frame >= s.from && frame + kFramesASecond <= s.to) << mark << " at frame " << frame << ", outside the shots";
    }
    Transitions transitions;
    for (int f = s.from; f <= s.to; ++f) {
      int pixels = 0;
      std::vector<float> frame = luminanceOf(dir + std::to_string(f) + ".png", pixels);
      ASSERT_FALSE(frame.empty()) << "frame " << f;
      transitions.add(frame);
    }
    float largest = 0;
    int flashes = transitions.mostFlashesInASecond(largest);
    EXPECT_LE(flashes, kMostFlashes) << "flashes over a quarter of the screen in one second";
    std::printf("%s: at most %d flashes a second over a quarter of the screen; the largest turn back %.1f%% of the screen\n", s.name,
                flashes, 100 * largest);
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
  }
}
