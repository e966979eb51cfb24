// Colour is never the only cue: each state a button shows (disabled, selected, switched on, a
// character locked or owned) differs from its other state in greyscale: in the window's shots of
// the two, seen in grey, enough of the button's place (its face, its words, a mark round it)
// differs in brightness. The same session played in this process says where the button is.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "app/headless_driver.h"
#include "app/script.h"
#include "economy/profile_mirrors.h"
#include "game_fixture.h"
#include "screens/settings/Settings.h"
#include "stores/sqlite/sqlite_store.h"

namespace {
constexpr int kWidth = 1280, kHeight = 720;
// A state shows when this share of the button's place (and a little round it, where an underline
// or a ring would be) differs from its other state by this brightness contrast: a word's worth.
constexpr float kLeastContrast = 1.5f, kLeastShare = 0.02f;
constexpr int kAround = 10;

struct Grey {
  int width = 0, height = 0;
  std::vector<float> luminance;  // relative luminance, rows from the top
};

// The button drawn in one state: the shot in grey, and where the button is on it (pixels, y from
// the top).
struct Look {
  Grey shot;
  int left = 0, top = 0, right = -1, bottom = -1;
};

struct Pair {
  const char* state;
  const char* scene;
  const char* button[2];  // the button in each state (a tab and its button may be two objects)
  const char* script[2];  // the session that shows each state
};
const Pair kPairs[] = {
    {"disabled", "MenuScene", {"JetPack Button", "JetPack Button"},
     {"store Coins 0\nframes 2\nclick ShopButton\nframes 30\n", "store Coins 99999\nframes 2\nclick ShopButton\nframes 30\n"}},
    {"selected", "MenuScene", {"ToGoldTab", "ToGoldButton"},
     {"frames 2\nclick ShopButton\nframes 1\nclick MarketButton\nframes 30\n",
      "frames 2\nclick ShopButton\nframes 1\nclick MarketButton\nframes 1\nclick ToDiamondsButton\nframes 30\n"}},
    {"switched on", "MenuScene", {"MuteButton", "MuteButton"},
     {"frames 2\nclick SettingsButton\nframes 30\n", "store Settings/Mute 1\nframes 2\nclick SettingsButton\nframes 30\n"}},
    {"locked or owned", "KarakterScene", {"ShopBuyButton", "BaslaButton"}, {"frames 2\nclick IleriButton\nframes 30\n", "frames 30\n"}},
};

float linear(unsigned char c) {
  float v = static_cast<float>(c) / 255;
  return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

Grey greyOf(const std::string& png) {
  Grey g;
  unsigned char* rgb = stbi_load(png.c_str(), &g.width, &g.height, nullptr, 3);
  if (!rgb) return g;
  g.luminance.resize(static_cast<size_t>(g.width) * g.height);
  for (size_t i = 0; i < g.luminance.size(); ++i) {
    g.luminance[i] = 0.2126f * linear(rgb[3 * i]) + 0.7152f * linear(rgb[3 * i + 1]) + 0.0722f * linear(rgb[3 * i + 2]);
  }
  stbi_image_free(rgb);
  return g;
}

float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The share of both buttons' places, and a little round them, where the two shots differ in grey.
float differingShare(const Look& a, const Look& b) {
  int left = std::max(0, std::min(a.left, b.left) - kAround), right = std::min(kWidth - 1, std::max(a.right, b.right) + kAround);
  int top = std::max(0, std::min(a.top, b.top) - kAround), bottom = std::min(kHeight - 1, std::max(a.bottom, b.bottom) + kAround);
  int differing = 0, all = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      size_t i = static_cast<size_t>(y) * kWidth + x;
      differing += contrast(a.shot.luminance[i], b.shot.luminance[i]) >= kLeastContrast;
      ++all;
    }
  }
  return all ? static_cast<float>(differing) / static_cast<float>(all) : 0;
}

// The button's look in one state: drawn in the window, placed and worded by the same session here.
Look lookOf(const std::string& dir, const char* scene, const std::string& body, const char* button) {
  const std::string text = std::string("# scene: ") + scene + "\n" + body;
  struct Here : GameFixture {
    void TestBody() override {}
  } here;
  Script script;
  std::string error;
  EXPECT_TRUE(parseScript("run.txt", text, script, error)) << error;
  for (const auto& [key, value] : script.store) here.store.setInt(key, value);
  loadProfileMirrors(here.store);
  loadSettings(here.rt);
  here.rt.openScene(scene);
  EXPECT_EQ(runScript(here.rt, script, 60), 0);
  const int lastFrame = here.rt.time().frameCount;

  std::ofstream(dir + "run.txt") << text;
  std::string shot = dir + "shot.png";
  std::filesystem::remove(shot);
  for (const std::string& file : sqliteProfileFiles(dir + "p.db")) std::filesystem::remove(file);
  // A profile file keeps its own values: the window's is given the script's.
  {
    StoreOpenResult opened = openSqliteStore(dir + "p.db", [](const std::string&) {});
    EXPECT_TRUE(opened.store) << opened.error;
    for (const auto& [key, value] : script.store) opened.store->setInt(key, value);
    EXPECT_TRUE(opened.store->flush());
  }
  std::string cmd = underXvfb(dir) + LANEDASH_BINARY +
                    " --script " + dir + "run.txt --profile " + dir + "p.db --screenshot-at " + std::to_string(lastFrame - 1) + ":" + shot +
                    " > " + dir + "window.log 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  Look look;
  look.shot = greyOf(shot);
  for (const auto& o : here.rt.objects()) {
    const Button* b = o->get<Button>();
    if (!b || o->name() != button || !o->activeInHierarchy()) continue;
    ScreenRect r = here.rt.inputDispatch().layout().place(b->rect);
    look.left = static_cast<int>(r.corner.x);
    look.right = static_cast<int>(r.corner.x + r.size.x);
    look.top = kHeight - static_cast<int>(r.corner.y + r.size.y);
    look.bottom = kHeight - static_cast<int>(r.corner.y);
  }
  return look;
}
}  // namespace

TEST(SlowGreyscale, EveryButtonStateDiffersFromItsOtherInBrightness) {
  std::string dir = ::testing::TempDir() + "lanedash_grey_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.state);
    Look a = lookOf(dir, p.scene, p.script[0], p.button[0]), b = lookOf(dir, p.scene, p.script[1], p.button[1]);
    ASSERT_EQ(a.shot.width, kWidth) << "the shot of " << p.button[0];
    ASSERT_EQ(b.shot.width, kWidth) << "the shot of " << p.button[1];
    ASSERT_GE(a.right, 0) << p.button[0] << " is not shown";
    ASSERT_GE(b.right, 0) << p.button[1] << " is not shown";
    float share = differingShare(a, b);
    EXPECT_GE(share, kLeastShare) << "in grey the two states differ over " << 100 * share << "% of the button's place";
    std::printf("%-16s the states differ in grey over %.1f%% of the button's place\n", p.state, 100 * share);
  }
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}
