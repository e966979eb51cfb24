// What the window shows and plays, without a window: the figure's poses, the synthesised clips and
// the labels of the UI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window/figure_pose.h"
#include "platform/window/frame_builder.h"
#include "platform/window/openal_audio.h"

namespace {
// The highest point of a pose, in the figure's frame (feet at 0, height 1).
float top(const std::vector<FigurePart>& parts) {
  float high = -10;
  for (const FigurePart& p : parts) {
    for (float x : {-0.5f, 0.5f}) {
      for (float y : {-0.5f, 0.5f}) {
        for (float z : {-0.5f, 0.5f}) high = std::max(high, (p.transform * Vec4{x, y, z, 1}).y);
      }
    }
  }
  return high;
}

float topOf(const char* state, const char* trigger, float stateTime, float clock = 0) {
  std::vector<FigurePart> parts;
  poseFigure(state, trigger, PoseInput{stateTime, clock, Vec4{1, 0, 0, 1}, Vec4{0, 0, 1, 1}}, parts);
  return top(parts);
}
}  // namespace

TEST(FigurePose, EachStateKeepsTheFigureInsideItsBox) {
  struct Case {
    const char* state;
    const char* trigger;
    float lowestTop, highestTop;
  };
  const Case cases[] = {
      {"", "", 0.95f, 1.05f},           {"animKos", "", 0.75f, 1.1f}, {"", "BaslaTrigger", 0.75f, 1.1f},
      {"zipla", "", 0.95f, 1.25f},      {"kaymaAnim", "", 0.0f, 0.56f}, {"deathArka", "", 0.0f, 1.1f},
      {"deathOnTaraf", "", 0.0f, 1.1f}, {"flying", "", 0.0f, 1.3f},
  };
  for (const Case& c : cases) {
    for (float t : {0.0f, 0.08f, 0.3f, 1.7f}) {
      float h = topOf(c.state, c.trigger, t, t);
      EXPECT_GE(h, c.lowestTop) << c.state << " at " << t;
      EXPECT_LE(h, c.highestTop) << c.state << " at " << t;
    }
  }
  EXPECT_LT(topOf("deathArka", "", 1.0f), 0.5f) << "a death ends on the ground";
  EXPECT_LT(topOf("deathOnTaraf", "", 1.0f), 0.5f) << "a death ends on the ground";
  EXPECT_LT(topOf("animKos", "", 0.08f), topOf("animKos", "", 0.5f) - 0.1f) << "a landing squashes the runner";
}

// The figure wears the character's two colours: its shirt in the first, trousers and cap in the second.
TEST(FigurePose, TheFigureWearsTheCharactersColours) {
  std::vector<FigurePart> parts;
  const Vec4 body{0.9f, 0.5f, 0.1f, 1}, accent{0.1f, 0.2f, 0.8f, 1};
  poseFigure("animKos", "", PoseInput{0.5f, 0.5f, body, accent}, parts);
  auto wears = [&](Vec4 c) {
    return std::any_of(parts.begin(), parts.end(), [&](const FigurePart& p) { return glm::distance(p.color, c) < 0.25f; });
  };
  EXPECT_TRUE(wears(body));
  EXPECT_TRUE(wears(accent));
  EXPECT_GE(parts.size(), 16u) << "head, cap or hair, torso, arms, legs, shoes";
}

TEST(Clips, EveryClipIsAudibleAndNeverClips) {
  for (const char* clip : {"music", "jump", "coin", "game_over", "diamond", "chest", "unknown"}) {
    std::vector<short> s = synthesizeClip(clip);
    ASSERT_FALSE(s.empty()) << clip;
    int peak = 0;
    for (short v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << clip;
    EXPECT_LE(peak, 32000) << clip;
  }
  std::vector<short> music = synthesizeClip("music");
  EXPECT_NEAR(static_cast<double>(music.size()) / kSampleRate, 8 * 4 * 60.0 / 140.0, 0.05) << "eight bars";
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
  FrameBuilder builder;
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
  EXPECT_GE(low, 640 - 200.0f);
  EXPECT_LE(high, 640 + 200.0f);
}

// A frame drawn between two game steps stands each object the blend's share of the way from where
// it was kept before the last step to where that step left it; an object put somewhere far in
// one step (a platform brought to the front) is drawn where it is.
TEST(Blending, ObjectsAreDrawnBetweenTheirLastTwoPlacements) {
  MemoryStore store;
  Runtime rt(store, 1);
  rt.log().setEcho(false);
  rt.create("Main Camera").add<Camera>();
  GameObject& box = rt.create("box");
  box.add<MeshRenderer>(Mesh::Box, Vec3{1, 1, 1}, Vec4{1, 1, 1, 1});
  FrameBuilder builder;
  rt.step(1.0 / 60);
  auto drawnX = [&](float blend) {
    builder.build(rt, 1280, 720, PointerState{}, false, blend);
    return builder.instances(Mesh::Box).at(0).model[3].x;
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
