// The pictures the frame builder draws itself from a few flat shapes: the house ad's trailer (the
// game's street, the runner running down it, jumping, then taking a jetpack over a trail of coins,
// over and over while the ad is up) and the gift chest, a box seen from the front and above whose
// lid turns on its back hinge.
#include <cmath>

#include "frontend/gl/frame_builder.h"
#include "platform/looks.h"
#include "platform/ui_layout.h"

namespace {
constexpr float kLoopSeconds = 6;
constexpr float kRunSpeed = 14;     // track units a second
constexpr float kNear = 3;          // the eye's distance to the nearest sleeper
constexpr float kTrackHalf = 4.5f;  // track units from the middle to an edge
constexpr float kFarthest = 70;
constexpr float kPi = 3.14159265f;

constexpr Vec4 kSkyTop{0.28f, 0.52f, 0.9f, 1}, kSkyLow{0.72f, 0.84f, 0.98f, 1};
constexpr Vec4 kGround{0.42f, 0.56f, 0.38f, 1}, kBed{0.33f, 0.31f, 0.29f, 1};
constexpr Vec4 kSleeper{0.42f, 0.27f, 0.16f, 1}, kRail{0.8f, 0.82f, 0.86f, 1};
constexpr Vec4 kWalls[] = {{0.78f, 0.55f, 0.4f, 1}, {0.62f, 0.66f, 0.72f, 1}, {0.85f, 0.76f, 0.55f, 1}, {0.55f, 0.42f, 0.38f, 1}};
constexpr Vec4 kShirt{0.95f, 0.5f, 0.15f, 1}, kTrousers{0.16f, 0.2f, 0.4f, 1}, kSkin{0.92f, 0.72f, 0.55f, 1};
constexpr Vec4 kGold{1.0f, 0.8f, 0.15f, 1}, kFlame{1.0f, 0.55f, 0.1f, 1}, kPack{0.5f, 0.52f, 0.58f, 1};

// A colour darker by `k`, as opaque as it was.
Vec4 darker(Vec4 c, float k) { return Vec4{Vec3(c) * k, c.a}; }

// Where the street is on the screen: a point `x` across and `y` up at depth `z`, in pixels.
struct Street {
  Vec2 vanish;
  float unit;  // pixels of one track unit at the nearest depth
  float scale(float z) const { return kNear / (kNear + z); }
  Vec2 at(float x, float y, float z) const {
    float k = scale(z);
    return Vec2{vanish.x + x * unit * k, vanish.y - (kNear * 1.2f - y) * unit * k};
  }
};
}  // namespace

void FrameBuilder::adTrailer(const UiLayout& layout, double clock) {
  Vec2 whole = layout.screen();
  float t = static_cast<float>(std::fmod(clock, static_cast<double>(kLoopSeconds)));
  Street st{Vec2{whole.x * 0.5f, whole.y * 0.55f}, std::max(whole.x * 0.1f, whole.y * 0.09f)};
  rect(ui_, Vec2{0, st.vanish.y}, Vec2{whole.x, whole.y - st.vanish.y}, kSkyLow, kSkyTop);
  rect(ui_, Vec2{0, 0}, Vec2{whole.x, st.vanish.y}, kGround, darker(kGround, 0.9f));
  float travelled = t * kRunSpeed;
  // The houses either side, farthest first, each brought nearer as the runner goes.
  for (int i = 11; i >= 0; --i) {
    float z = static_cast<float>(i) * 6 - std::fmod(travelled, 6.0f);
    if (z < -1) continue;
    for (float side : {-1.0f, 1.0f}) {
      float height = 7 + static_cast<float>((i * 5 + (side > 0 ? 3 : 0)) % 4) * 2;
      Vec2 low = st.at(side * (kTrackHalf + 1.5f), 0, z), high = st.at(side * (kTrackHalf + 7), height, z);
      Vec4 wall = kWalls[(i + (side > 0 ? 1 : 0)) % 4];
      rect(ui_, Vec2{std::min(low.x, high.x), low.y}, Vec2{std::abs(high.x - low.x), high.y - low.y}, darker(wall, 0.85f), wall);
      // A row of windows.
      float w = std::abs(high.x - low.x), h = high.y - low.y;
      for (int k = 0; k < 3; ++k) {
        Vec2 corner{std::min(low.x, high.x) + w * (0.12f + 0.3f * static_cast<float>(k)), low.y + h * 0.6f};
        Vec4 glass{0.2f, 0.26f, 0.38f, 1};
        rect(ui_, corner, Vec2{w * 0.16f, h * 0.2f}, glass, glass);
      }
    }
  }
  // The track bed, its sleepers coming on and its rails.
  quad(st.at(-kTrackHalf, 0, -2), st.at(kTrackHalf, 0, -2), st.at(kTrackHalf, 0, kFarthest), st.at(-kTrackHalf, 0, kFarthest), kBed);
  for (float z = kFarthest - std::fmod(travelled, 2.0f); z > -2; z -= 2) {
    quad(st.at(-kTrackHalf, 0, z), st.at(kTrackHalf, 0, z), st.at(kTrackHalf, 0, z + 0.5f), st.at(-kTrackHalf, 0, z + 0.5f), kSleeper);
  }
  for (float lane : {-3.0f, 0.0f, 3.0f}) {
    for (float rail : {-0.75f, 0.75f}) {
      float x = lane + rail;
      quad(st.at(x - 0.08f, 0, -2), st.at(x + 0.08f, 0, -2), st.at(x + 0.08f, 0, kFarthest), st.at(x - 0.08f, 0, kFarthest), kRail);
    }
  }
  // The runner: a run, a jump at 1.2 s, a jetpack flight from 3 s to 5.4 s.
  float lift = 0;
  bool flying = t > 3 && t < 5.4f;
  if (t > 1.2f && t < 2) lift = 2.6f * std::sin(kPi * (t - 1.2f) / 0.8f);
  if (flying) lift = 2.8f * std::min(1.0f, (t - 3) / 0.5f) * std::min(1.0f, (5.4f - t) / 0.4f);
  // Coins along the middle lane, on the ground before the jump and up in the air for the flight.
  for (int i = 0; i < 8; ++i) {
    float z = 3 + static_cast<float>(i) * 4 - std::fmod(travelled, 4.0f);
    float y = t > 2.6f && t < 5.2f ? 3.6f : 1;
    Vec2 c = st.at(0, y, z);
    float r = 0.5f * st.unit * st.scale(z);
    if (z > 3.5f) shape(SpriteShape::Coin, c - Vec2{r, r}, Vec2{2 * r, 2 * r}, kGold, kGold);
  }
  float z = 2, k = st.unit * st.scale(z);
  Vec2 feet = st.at(0, lift, z);
  float stride = std::sin(t * 14) * (lift > 0.2f ? 0.1f : 1.0f);
  for (float leg : {-1.0f, 1.0f}) {
    rect(ui_, feet + Vec2{(leg * 0.22f - 0.12f + leg * stride * 0.12f) * k, 0}, Vec2{0.24f * k, 0.8f * k}, kTrousers, kTrousers);
  }
  rect(ui_, feet + Vec2{-0.36f * k, 0.78f * k}, Vec2{0.72f * k, 0.8f * k}, darker(kShirt, 0.85f), kShirt);
  // Seen from behind: the pack on the back, its flame down between the legs.
  if (flying) {
    rect(ui_, feet + Vec2{-0.3f * k, 0.9f * k}, Vec2{0.6f * k, 0.7f * k}, kPack, kPack);
    float flicker = 0.7f + 0.3f * std::sin(t * 40);
    quad(feet + Vec2{-0.25f * k, 0.9f * k}, feet + Vec2{0.25f * k, 0.9f * k}, feet + Vec2{0.05f * k, (0.9f - 0.9f * flicker) * k},
         feet + Vec2{-0.05f * k, (0.9f - 0.9f * flicker) * k}, kFlame);
  }
  Vec2 head = feet + Vec2{0, 1.85f * k};
  shape(SpriteShape::Round, head - Vec2{0.26f * k, 0.26f * k}, Vec2{0.52f * k, 0.52f * k}, kSkin, kSkin);
}

namespace {
constexpr Vec4 kWood{0.62f, 0.36f, 0.14f, 1}, kLid{0.5f, 0.28f, 0.11f, 1}, kInside{0.18f, 0.09f, 0.03f, 1};
constexpr Vec4 kBand{0.98f, 0.8f, 0.25f, 1}, kIron{0.16f, 0.1f, 0.06f, 1};
constexpr float kDepthRise = 0.5f;  // how far up the screen a step back goes
constexpr float kOpenDegrees = 110;

Vec4 tinted(Vec4 c, Vec4 by) { return c * by; }
}  // namespace

// The chest fills its box: the body the lower half, its depth going up and to the right, and the
// lid above. A point `up` high and `back` deep (in the box's heights) at `across` (0 left, 1 right
// of the front) is drawn where the eye, above and left of the chest, sees it.
void FrameBuilder::chest(const ScreenRect& r, Vec4 color, float hinge) {
  const float body = 0.46f, depth = 0.3f, lidHeight = 0.16f, front = 0.82f;
  auto at = [&](float across, float up, float back) {
    return r.corner + Vec2{(across * front + back / depth * (1 - front)) * r.size.x, (up + back * kDepthRise) * r.size.y};
  };
  auto face = [&](float up0, float back0, float up1, float back1, Vec4 c) {
    quad(at(0, up0, back0), at(1, up0, back0), at(1, up1, back1), at(0, up1, back1), tinted(c, color));
  };
  auto side = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec4 col) {  // the right end, points as (up, back)
    quad(at(1, a.x, a.y), at(1, b.x, b.y), at(1, c.x, c.y), at(1, d.x, d.y), tinted(col, color));
  };
  // The lid turns about the body's top back edge: its front edge rises and goes back.
  float a = glm::radians(kOpenDegrees * std::clamp(hinge, 0.0f, 1.0f)), ca = std::cos(a), sa = std::sin(a);
  auto lidPoint = [&](float forward, float up) {  // from the hinge: `forward` toward the front, `up` above
    return Vec2{body + forward * sa + up * ca, depth - forward * ca + up * sa};
  };
  auto lidFace = [&](Vec2 p, Vec2 q, Vec4 c) { face(p.x, p.y, q.x, q.y, c); };
  if (hinge > 0) {
    face(body, 0, body, depth, kInside);  // the open top, dark inside
    lidFace(lidPoint(depth, 0), lidPoint(0, 0), darker(kLid, 0.6f));  // the lid's underside
    side(lidPoint(0, 0), lidPoint(depth, 0), lidPoint(depth, lidHeight), lidPoint(0, lidHeight), darker(kLid, 0.75f));
  }
  side({0, 0}, {0, depth}, {body, depth}, {body, 0}, darker(kWood, 0.7f));  // the body's right end
  face(0, 0, body, 0, darker(kWood, 0.95f));  // the front
  face(body * 0.45f, 0, body * 0.55f, 0, kBand);
  float lockW = 0.06f;
  Vec2 lock = at(0.5f, body * 0.3f, 0) - Vec2{lockW * r.size.x, 0};
  rect(ui_, lock, Vec2{2 * lockW * r.size.x, body * 0.4f * r.size.y}, tinted(kBand, color), tinted(kBand, color));
  rect(ui_, lock + Vec2{0.7f * lockW * r.size.x, body * 0.06f * r.size.y}, Vec2{0.6f * lockW * r.size.x, body * 0.16f * r.size.y},
       tinted(kIron, color), tinted(kIron, color));
  // The lid's front, top and end, which face the eye until it stands past upright.
  if (hinge <= 0) side(lidPoint(0, 0), lidPoint(depth, 0), lidPoint(depth, lidHeight), lidPoint(0, lidHeight), darker(kLid, 0.75f));
  lidFace(lidPoint(depth, 0), lidPoint(depth, lidHeight), kLid);
  lidFace(lidPoint(depth, lidHeight), lidPoint(0, lidHeight), darker(kLid, 1.25f));
  lidFace(lidPoint(depth, lidHeight * 0.4f), lidPoint(depth, lidHeight * 0.6f), kBand);
}
