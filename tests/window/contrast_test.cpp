// The run in greyscale, as a player who tells colours apart poorly or sees little sees it: every
// obstacle kind, the coins and the runner differ in brightness from the track bed around them;
// and every text of the HUD, the pause panel and a replay's banner reads against what the window
// draws behind it.
// The window draws the run; the same script played in this process says where each thing stands,
// and the frame builder's camera and bend say where that is on the screen.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "child_process.h"
#include "app/daily_recording.h"
#include "app/headless_driver.h"
#include "app/options.h"
#include "app/script.h"
#include "assets/game_looks.h"
#include "core/daily_date.h"
#include "frontend/gl/frame_builder.h"
#include "game_fixture.h"
#include "platform/ui_layout.h"
#include "screens/daily/DailyRun.h"

namespace {
constexpr int kWidth = 1280, kHeight = 720;
const char* const kScript =
    "# scene: Game Play\n# seed: 3\nframes 1\nclick GameStart.OyunuBaslat\nframes 560\n";
const int kShots[] = {200, 250, 300, 350, 400, 450, 500, 550};

struct Grey {
  int width = 0, height = 0;
  std::vector<float> luminance;  // the shot's greyscale copy, rows from the top
  explicit Grey(const std::string& path) {
    unsigned char* rgb = stbi_load(path.c_str(), &width, &height, nullptr, 3);
    if (!rgb) return;
    luminance.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < luminance.size(); ++i) {
      luminance[i] = (0.2126f * rgb[3 * i] + 0.7152f * rgb[3 * i + 1] + 0.0722f * rgb[3 * i + 2]) / 255;
    }
    stbi_image_free(rgb);
  }
  // The mean over a square of `half` pixels each way around a point (pixels, y from the top).
  float around(Vec2 at, int half) const {
    float sum = 0;
    int n = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y) {
      for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        sum += luminance[static_cast<size_t>(y) * width + x];
        ++n;
      }
    }
    return n ? sum / static_cast<float>(n) : -1;
  }
};

// Where a world point is drawn, bent as the vertex shader bends it.
Vec2 onScreen(const SceneView& view, Vec3 w) {
  float dz = std::max(w.z - view.eye.z, 0.0f);
  Vec4 clip = view.viewProj * Vec4{w.x + view.bend.x * dz * dz, w.y + view.bend.y * dz * dz, w.z, 1};
  Vec3 ndc = Vec3(clip) / clip.w;
  return Vec2{(ndc.x * 0.5f + 0.5f) * kWidth, (0.5f - ndc.y * 0.5f) * kHeight};
}

// Brightness contrast as a ratio, the way a low-vision reader's contrast is measured.
float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

struct Sample {
  Vec2 thing, ground;
  float distance = 1e9f;
  int shot = 0;
};

struct Kind {
  const char* object;
  Vec3 centre;    // of what the eye takes in, from the object's origin
  float nearest;  // ahead of the camera; nearer, the runner stands in front of it or it is cut off
};
const Kind kKinds[] = {
    {"Red Train", {0, 1.6f, 1.2f}, 15},      {"Green Train", {0, 1.6f, 1.2f}, 15},   {"Slant Train", {0, 1.5f, 9}, 15},
    {"Small Barigade", {0, 0.8f, 0.3f}, 15}, {"Large Barigade", {0, 2.15f, 0.3f}, 15}, {"Coin", {0, 1, 0}, 15},
    {"Player", {0, 1.2f, 0}, 3},
};
}  // namespace

// A train or ramp earlier in the same lane hides what stands behind it from the camera.
bool hidden(const GameObject& thing, float eyeZ) {
  Vec3 at = thing.transform().position();
  for (const auto& o : thing.runtime().objects()) {
    bool long_ = o->name() == "Red Train" || o->name() == "Green Train" || o->name() == "Slant Train";
    if (!long_ || o.get() == &thing || !o->activeInHierarchy()) continue;
    Vec3 other = o->transform().position();
    if (std::abs(other.x - at.x) < 0.5f && other.z < at.z && other.z + 20 > eyeZ) return true;
  }
  return false;
}

struct SlowContrast : GameFixture {
  SlowContrast() : GameFixture(std::string(LANEDASH_TESTS_DIR) + "/fixtures/blocks_each_kind.json") {}
};

TEST_F(SlowContrast, EveryObstacleCoinAndTheRunnerStandOutFromTheTrackInGrey) {
  std::string dir = ::testing::TempDir() + "lanedash_contrast_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "run.txt") << kScript;
  std::string shots;
  for (int f : kShots) shots += " --screenshot-at " + std::to_string(f) + ":" + dir + std::to_string(f) + ".png";
  std::string cmd = underXvfb(dir) + LANEDASH_BINARY +
                    " --script " + dir + "run.txt --blocks " + LANEDASH_TESTS_DIR + "/fixtures/blocks_each_kind.json --profile " +
                    dir + "p.db" + shots + " > " + dir + "window.log 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

  // The same session here: the nearest of each kind ahead of the camera at each shot, and the bed
  // beside it (between two lanes, where neither sleepers nor rails lie).
  Script script;
  std::string error;
  ASSERT_TRUE(parseScript("run.txt", kScript, script, error)) << error;
  rt.random().reseed(3);
  rt.openScene("Game Play");
  FrameBuilder builder(gameLooks());
  std::map<std::string, Sample> nearest;
  int frame = 0;
  auto step = [&] {
    keepPlacements(rt);
    rt.step(kDt);
    ++frame;
    for (int shot : kShots) {
      if (frame != shot + 1) continue;
      builder.build(rt, kWidth, kHeight, PointerState{}, false, 0);
      const SceneView& view = builder.view();
      for (const Kind& k : kKinds) {
        for (const auto& o : rt.objects()) {
          if (o->name() != k.object || !o->activeInHierarchy()) continue;
          Vec3 at = o->transform().position() + k.centre;
          float ahead = at.z - view.eye.z;
          if (ahead < k.nearest || ahead > 60 || hidden(*o, view.eye.z)) continue;
          Sample& s = nearest[k.object];
          if (ahead >= s.distance) continue;
          float between = at.x > 0 ? at.x - 1.5f : at.x + 1.5f;
          s = Sample{onScreen(view, at), onScreen(view, Vec3{between, 0, at.z}), ahead, shot};
        }
      }
    }
    return true;
  };
  ASSERT_EQ(runScript(rt, script, 60, step), 0);

  for (const Kind& k : kKinds) {
    auto found = nearest.find(k.object);
    ASSERT_NE(found, nearest.end()) << k.object << " is in none of the shots";
    const Sample& s = found->second;
    Grey shot(dir + std::to_string(s.shot) + ".png");
    ASSERT_EQ(shot.width, kWidth);
    int half = std::clamp(static_cast<int>(120 / s.distance), 2, 12);
    float thing = shot.around(s.thing, half), ground = shot.around(s.ground, 3);
    EXPECT_GE(contrast(thing, ground), 1.6f) << k.object << " at " << s.distance << " ahead in shot " << s.shot << ": grey "
                                             << thing << " against the bed's " << ground;
    std::printf("%-15s grey %.2f, bed %.2f: contrast %.2f\n", k.object, thing, ground, contrast(thing, ground));
  }
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

namespace {
// A colour's relative luminance, as contrast ratios between a text and its background are measured.
float luminance(Vec3 srgb) {
  auto lin = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(srgb.r) + 0.7152f * lin(srgb.g) + 0.0722f * lin(srgb.b);
}

struct Shot {
  int width = 0, height = 0;
  std::vector<float> lum;  // rows from the top
  explicit Shot(const std::string& path) {
    unsigned char* rgb = stbi_load(path.c_str(), &width, &height, nullptr, 3);
    if (!rgb) return;
    lum.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < lum.size(); ++i) lum[i] = luminance(Vec3{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]} / 255.0f);
    stbi_image_free(rgb);
  }
  // What lies behind a text in its box: most of a box is background, so its middle value.
  float behind(const ScreenRect& r) const {
    std::vector<float> in;
    for (int y = static_cast<int>(r.corner.y); y < static_cast<int>(r.corner.y + r.size.y); ++y) {
      for (int x = static_cast<int>(r.corner.x); x < static_cast<int>(r.corner.x + r.size.x); ++x) {
        if (x >= 0 && y >= 0 && x < width && y < height) in.push_back(lum[static_cast<size_t>(height - 1 - y) * width + x]);
      }
    }
    if (in.empty()) return -1;
    std::nth_element(in.begin(), in.begin() + static_cast<long>(in.size() / 2), in.end());
    return in[in.size() / 2];
  }
};

struct ShownText {
  std::string name, text;
  ScreenRect at;
  float lum;
};

// Every text on the screen at this moment, where the window draws it.
std::vector<ShownText> shownTexts(Runtime& rt) {
  UiLayout layout(Viewport{{kWidth, kHeight}, 1});
  std::vector<ShownText> out;
  for (Component* e : rt.uiElements()) {
    auto* l = dynamic_cast<Label*>(e);
    if (!l || !l->isActiveAndEnabled() || l->developerOnly || l->text().empty() || l->color.a < 1 || coversScreen(l->rect.on(false))) continue;
    out.push_back({l->gameObject().name(), l->text(), layout.place(l->rect), luminance(Vec3(l->color))});
  }
  return out;
}

// Each text reaches 4.5:1 against what the shot shows behind it.
void expectReadable(const char* what, const std::string& path, const std::vector<ShownText>& texts) {
  Shot shot(path);
  ASSERT_EQ(shot.width, kWidth) << what;
  ASSERT_FALSE(texts.empty()) << what;
  for (const ShownText& t : texts) {
    float back = shot.behind(t.at), ratio = contrast(t.lum, back);
    EXPECT_GE(ratio, 4.5f) << what << ": \"" << t.name << "\" (" << t.text << ") at " << ratio << ":1";
    std::printf("%-26s %-26s %5.1f:1\n", what, t.name.c_str(), ratio);
  }
}

constexpr int kReplayDay = 20810;  // 2026-12-23

struct SlowHudContrast : GameFixture {
  SlowHudContrast() : GameFixture(std::string(LANEDASH_TESTS_DIR) + "/fixtures/blocks_open.json") {}
};
// On the shipped blocks, where a run left alone soon ends.
struct SlowReplayContrast : GameFixture {};
}  // namespace

// The HUD's texts and the pause panel's reach 4.5:1 against what is behind them: before the start
// on the sky, in the run between the city's walls, high in a jetpack flight, and paused.
TEST_F(SlowHudContrast, EveryHudAndPanelTextReadsAgainstTheSkyTheCityAndTheFlight) {
  // On open blocks under this seed the runner, keeping to its lane, picks up a jetpack 40 s in; at
  // 20 steps a second the window draws it sooner.
  constexpr int kFps = 20;
  constexpr double kStep = 1.0 / kFps;
  const std::string head = "# scene: Game Play\n# seed: 7\nframes 20\nclick GameStart.OyunuBaslat\n";
  rt.random().reseed(7);
  rt.openScene("Game Play");
  Script script;
  std::string error;
  ASSERT_TRUE(parseScript("hud.txt", head + "frames 3000\n", script, error)) << error;
  int frame = 0, flight = 0;
  ASSERT_EQ(runScript(rt, script, kFps, [&] {
              rt.step(kStep);
              ++frame;
              if (PlayerScript::instance->isJetPackActive && !flight) flight = frame + 30;
              return !flight;
            }),
            0);
  ASSERT_GT(flight, 0) << "no jetpack in the first 150 s";
  const int pausedAt = flight + 10;
  const std::string full = head + "frames " + std::to_string(pausedAt - 21) + "\nclick Pause.OyunuDuraklat\nframes 20\n";
  struct Moment {
    const char* what;
    int frame;
  };
  const Moment moments[] = {{"the sky before the start", 10}, {"the city", 150}, {"the jetpack flight", flight}, {"the pause menu", pausedAt + 10}};

  std::string dir = ::testing::TempDir() + "lanedash_hud_contrast_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "hud.txt") << full;
  std::string shots;
  for (const Moment& m : moments) shots += " --screenshot-at " + std::to_string(m.frame) + ":" + dir + std::to_string(m.frame) + ".png";
  std::string cmd = underXvfb(dir) + LANEDASH_BINARY +
                    " --window-size 1280x720 --fps " + std::to_string(kFps) + " --script " + dir + "hud.txt --blocks " + LANEDASH_TESTS_DIR + "/fixtures/blocks_open.json --profile " +
                    dir + "p.db" + shots + " > " + dir + "window.log 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

  // The same session here says which texts are up at each shot and where.
  resetStatics();
  rt.random().reseed(7);
  rt.openScene("Game Play");
  ASSERT_TRUE(parseScript("hud.txt", full, script, error)) << error;
  std::map<int, std::vector<ShownText>> texts;
  frame = 0;
  ASSERT_EQ(runScript(rt, script, kFps, [&] {
              rt.step(kStep);
              ++frame;
              for (const Moment& m : moments) {
                if (frame == m.frame + 1) texts[m.frame] = shownTexts(rt);
              }
              if (frame == flight + 1) {
                EXPECT_TRUE(PlayerScript::instance->isJetPackActive) << "the flight's shot is of the flight";
              }
              return true;
            }),
            0);
  for (const Moment& m : moments) expectReadable(m.what, dir + std::to_string(m.frame) + ".png", texts[m.frame]);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

// A replay of the kept daily best, watched from the menu: its banner (and the HUD under it) reads
// on the sky it stands in.
TEST_F(SlowReplayContrast, TheBannerReadsOnTheSky) {
  constexpr int kFps = 20;
  ScriptRunRecorder recorder{[] {
    Options o;
    o.fps = kFps;
    return o;
  }()};
  DailyRun::recorder = &recorder;
  DailyRun::today = kReplayDay;
  // A daily run left to crash, back to the menu, then its replay.
  const std::string session =
      "# scene: MenuScene\nframes 2\nclick DailyButton\nframes 2\nclick GameStart.OyunuBaslat\nseconds 40\nclick GameOverMenuButton\n"
      "frames 5\nclick WatchDailyButton\nframes 60\n";
  Script script;
  std::string error;
  ASSERT_TRUE(parseScript("replay.txt", session, script, error)) << error;
  rt.random().reseed(1);
  rt.openScene("MenuScene");
  int frame = 0, shotAt = 0;
  std::vector<ShownText> texts;
  ASSERT_EQ(runScript(rt, script, kFps, [&] {
              rt.step(1.0 / kFps);
              ++frame;
              if (!shotAt && DailyRun::replaying()) shotAt = frame + 30;
              if (frame == shotAt + 1) texts = shownTexts(rt);
              return true;
            }),
            0);
  rt.openScene("MenuScene");  // the replay ends with its scene
  DailyRun::recorder = nullptr;
  ASSERT_GT(shotAt, 0) << "the replay never started";
  ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [](const ShownText& t) { return t.name == "DailyBanner"; }));

  std::string dir = ::testing::TempDir() + "lanedash_replay_contrast_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "replay.txt") << session;
  std::string cmd = underXvfb(dir) + LANEDASH_BINARY + " --window-size 1280x720 --fps " + std::to_string(kFps) + " --date " +
                    dateText(kReplayDay) + " --script " + dir + "replay.txt --profile " + dir + "p.db --screenshot-at " +
                    std::to_string(shotAt) + ":" + dir + "replay.png > " + dir + "window.log 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  expectReadable("the replay", dir + "replay.png", texts);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}
