// What the window shows and plays, without a window: the look table (the figure's poses, the
// synthesised clips, every name the scenes use), the labels of the UI and the blended drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/bot.h"
#include "assets/game_looks.h"
#include "frontend/gl/frame_builder.h"
#include "game_fixture.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace {
// The highest point of a pose, in the figure's frame (feet at 0, height 1).
float top(const std::vector<PosedPart>& parts) {
  float high = -10;
  for (const PosedPart& p : parts) {
    for (float x : {-0.5f, 0.5f}) {
      for (float y : {-0.5f, 0.5f}) {
        for (float z : {-0.5f, 0.5f}) high = std::max(high, (p.transform * Vec4{x, y, z, 1}).y);
      }
    }
  }
  return high;
}

// The parts of the pose the look table gives an animation state ("" before any), at `t`.
std::vector<PosedPart> posed(const char* name, float t, Vec4 body = Vec4{1, 0, 0, 1}, Vec4 accent = Vec4{0, 0, 1, 1}) {
  const LookTable& looks = gameLooks();
  Pose pose = *name ? looks.pose(name)->pose : looks.restPose;
  std::vector<PosedPart> parts;
  pose(PoseInput{t, t, body, accent}, parts);
  return parts;
}
}  // namespace

TEST(FigurePose, EachStateKeepsTheFigureInsideItsBox) {
  struct Case {
    const char* state;
    float lowestTop, highestTop;
  };
  const Case cases[] = {
      {"", 0.95f, 1.05f},        {"animKos", 0.75f, 1.1f},  {"BaslaTrigger", 0.75f, 1.1f},
      {"zipla", 0.95f, 1.25f},   {"kaymaAnim", 0.0f, 0.56f}, {"deathArka", 0.0f, 1.1f},
      {"deathOnTaraf", 0.0f, 1.1f}, {"flying", 0.0f, 1.3f},
  };
  for (const Case& c : cases) {
    for (float t : {0.0f, 0.08f, 0.3f, 1.7f}) {
      std::vector<PosedPart> parts = posed(c.state, t);
      EXPECT_GE(parts.size(), 16u) << c.state << ": head, cap or hair, torso, arms, legs and shoes";
      float h = top(parts);
      EXPECT_GE(h, c.lowestTop) << c.state << " at " << t;
      EXPECT_LE(h, c.highestTop) << c.state << " at " << t;
    }
  }
  EXPECT_LT(top(posed("deathArka", 1.0f)), 0.5f) << "a death ends on the ground";
  EXPECT_LT(top(posed("deathOnTaraf", 1.0f)), 0.5f) << "a death ends on the ground";
  EXPECT_LT(top(posed("animKos", 0.08f)), top(posed("animKos", 0.5f)) - 0.1f) << "a landing squashes the runner";
}

// The figure wears the character's two colours: its shirt in the first, trousers and cap in the second.
TEST(FigurePose, TheFigureWearsTheCharactersColours) {
  const Vec4 body{0.9f, 0.5f, 0.1f, 1}, accent{0.1f, 0.2f, 0.8f, 1};
  std::vector<PosedPart> parts = posed("animKos", 0.5f, body, accent);
  auto wears = [&](Vec4 c) {
    return std::any_of(parts.begin(), parts.end(), [&](const PosedPart& p) { return glm::distance(p.color, c) < 0.25f; });
  };
  EXPECT_TRUE(wears(body));
  EXPECT_TRUE(wears(accent));
}

TEST(Clips, EveryClipIsAudibleAndNeverClips) {
  for (const char* clip : {"music", "jump", "coin", "game_over", "diamond", "chest"}) {
    std::vector<short> s = gameLooks().sound(clip)->samples();
    ASSERT_FALSE(s.empty()) << clip;
    int peak = 0;
    for (short v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << clip;
    EXPECT_LE(peak, 32000) << clip;
  }
  std::vector<short> music = gameLooks().sound("music")->samples();
  EXPECT_NEAR(static_cast<double>(music.size()) / LookTable::kSampleRate, 8 * 4 * 60.0 / 140.0, 0.05) << "eight bars";
}

// Every scene built and walked: each object's mesh, sprite and clip, the scene's sky, and every
// animation state the runner goes through in ten minutes of the autopilot's runs, resolve in the look
// table, which warns of none.
struct LookNames : GameFixture {};

TEST_F(LookNames, EveryNameTheScenesUseIsInTheTable) {
  const LookTable& looks = gameLooks();
  FrameBuilder builder(looks);
  auto walk = [&] {
    builder.build(rt, 1280, 720, PointerState{});
    for (const auto& object : rt.objects()) {
      if (auto* source = object->get<AudioSource>()) {
        EXPECT_NE(looks.sound(source->clip), nullptr) << object->name();
      }
      if (auto* image = object->get<Image>(); image && !image->sprite.empty()) {
        EXPECT_NE(looks.sprite(image->sprite), nullptr) << object->name();
      }
      if (auto* r = object->get<MeshRenderer>()) {
        EXPECT_NE(looks.mesh(r->mesh), nullptr) << object->name();
      }
    }
  };
  for (const SceneDefinition& scene : rt.scenes()) {
    open(scene.name.c_str());
    EXPECT_NE(looks.sky(scene.name), nullptr) << scene.name;
    walk();
  }
  open("Game Play");
  Bot bot;
  for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
    bot.beforeFrame(rt);
    rt.step(kDt);
    if (frame % 5 == 0) builder.build(rt, 1280, 720, PointerState{});
  }
  EXPECT_TRUE(looks.missingNames().empty()) << looks.missingNames().front();
}

namespace {
// The horizontal reach of the UI's triangles, in window pixels.
std::pair<float, float> reach(const std::vector<UiVertex>& ui) {
  float low = 1e9f, high = -1e9f;
  for (const UiVertex& v : ui) {
    low = std::min(low, v.position.x);
    high = std::max(high, v.position.x);
  }
  return {low, high};
}
}  // namespace

// A label meant for developers shows only in the developer overlay; a text too wide for its box is
// drawn smaller, inside it.
TEST(Labels, DeveloperLabelsShowOnlyInTheOverlayAndTextsFitTheirBoxes) {
  MemoryStore store;
  Runtime rt(store, 1);
  rt.log().setEcho(false);
  FrameBuilder builder(gameLooks());
  std::vector<unsigned char> atlas;
  std::string error;
  ASSERT_TRUE(builder.loadFont(atlas, error)) << error;
  Label& log = rt.create("log").add<Label>("Reklam yüklendi\n", UiRect{{0.5f, 0.5f}, {0, 0}, {400, 100}});
  log.developerOnly = true;
  rt.step(1.0 / 60);
  builder.build(rt, 1280, 720, PointerState{}, false);
  EXPECT_TRUE(builder.ui().empty()) << "off by default";
  builder.build(rt, 1280, 720, PointerState{}, true);
  EXPECT_FALSE(builder.ui().empty());

  log.developerOnly = false;
  log.setText("No ad available, and more words than the box can hold");
  builder.build(rt, 1280, 720, PointerState{});
  auto [low, high] = reach(builder.ui());
  float half = 200 * rt.inputDispatch().layout().scale();
  EXPECT_GE(low, 640 - half);
  EXPECT_LE(high, 640 + half);
}

// A frame drawn between two game steps stands each object the blend's share of the way from where
// it was kept before the last step to where that step left it; an object put somewhere far in
// one step (a platform brought to the front) is drawn where it is.
TEST(Blending, ObjectsAreDrawnBetweenTheirLastTwoPlacements) {
  MemoryStore store;
  Runtime rt(store, 1);
  rt.log().setEcho(false);
  rt.create("Main Camera").add<Camera>().main = true;
  GameObject& box = rt.create("box");
  box.add<MeshRenderer>(meshes::kBox, Vec3{1, 1, 1}, Vec4{1, 1, 1, 1});
  FrameBuilder builder(gameLooks());
  rt.step(1.0 / 60);
  auto drawnX = [&](float blend) {
    builder.build(rt, 1280, 720, PointerState{}, false, blend);
    return builder.instances(meshes::kBox).at(0).model[3].x;
  };
  struct Case {
    float to, blend, drawn;
  };
  for (Case c : {Case{1, 0, 0}, Case{1, 0.25f, 0.25f}, Case{1, 1, 1}, Case{50, 0.5f, 50}}) {
    box.transform().setPosition({0, 0, 0});
    keepPlacements(rt);
    box.transform().setPosition({c.to, 0, 0});
    rt.step(1.0 / 60);
    EXPECT_FLOAT_EQ(drawnX(c.blend), c.drawn) << "to " << c.to << " at " << c.blend;
  }
  rt.step(1.0 / 60);
  EXPECT_FLOAT_EQ(drawnX(0), 50) << "kept placements older than the last step are not blended from";
}
