// The run's models.
#include "assets/world_meshes.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {
constexpr float kPi = 3.1415927f;
constexpr Vec3 kGlass{0.10f, 0.13f, 0.20f};
constexpr Vec3 kLitWindow{1.0f, 0.86f, 0.48f};
constexpr Vec3 kSteel{0.55f, 0.57f, 0.62f};
constexpr Vec3 kDarkSteel{0.16f, 0.16f, 0.18f};
constexpr Vec3 kWhite{0.97f, 0.97f, 0.95f};
constexpr Vec3 kHazardYellow{0.98f, 0.80f, 0.12f};
constexpr Vec3 kHazardBlack{0.08f, 0.08f, 0.09f};
constexpr Vec3 kSignRed{0.92f, 0.16f, 0.14f};
constexpr Vec3 kLampGlow{1.0f, 0.95f, 0.75f};
constexpr Vec3 kGravel{0.22f, 0.21f, 0.20f};
constexpr Vec3 kSleeper{0.33f, 0.24f, 0.17f};
constexpr Vec3 kRail{0.74f, 0.75f, 0.78f};
constexpr Vec3 kPavement{0.60f, 0.58f, 0.55f};
constexpr Vec3 kKerb{0.78f, 0.77f, 0.74f};
constexpr float kLanes[] = {-3, 0, 3};
// Far down the track the sleepers' fronts hide the gravel between them: their shade lit as a top.
const Vec3 kFarSleepers = kSleeper * 0.52f;

int slicesFor(float length, float slice = kBendSlice) { return std::max(1, static_cast<int>(std::ceil(length / slice))); }
float bendSlice(Detail detail) { return detail == Detail::Far ? kFarBendSlice : kBendSlice; }

// A box given by its low and high corners, cut along z for the bend when it is long.
void span(MeshKit& kit, Vec3 low, Vec3 high, Paint paint, int faces = kAllFaces, float slice = kBendSlice) {
  kit.box((low + high) * 0.5f, high - low, paint, slicesFor(high.z - low.z, slice), faces);
}

// A building stands beside the track with its front (+x) to it: the camera never sees its back,
// nor the underside of what stands on the ground or on its roof.
constexpr int kSeenFromTheTrack = kTopFace | kPlusXFace | kEndFaces;

// A flat pane standing just off a wall that faces +x or -x (side), `size` along z and y.
void paneX(MeshKit& kit, Vec3 centre, Vec2 size, float side, Paint paint) {
  float x = centre.x + side * 0.05f, y0 = centre.y - size.y / 2, y1 = centre.y + size.y / 2;
  float z0 = centre.z - size.x / 2, z1 = centre.z + size.x / 2;
  kit.quad(Vec3{x, y0, z0}, Vec3{x, y1, z0}, Vec3{x, y1, z1}, Vec3{x, y0, z1}, paint);
}

// The same on a wall facing +z or -z, `size` along x and y.
void paneZ(MeshKit& kit, Vec3 centre, Vec2 size, float side, Paint paint) {
  float z = centre.z + side * 0.05f, y0 = centre.y - size.y / 2, y1 = centre.y + size.y / 2;
  float x0 = centre.x - size.x / 2, x1 = centre.x + size.x / 2;
  kit.quad(Vec3{x0, y0, z}, Vec3{x1, y0, z}, Vec3{x1, y1, z}, Vec3{x0, y1, z}, paint);
}

// A grid of windows on a wall facing +x (side > 0) or -x at `x`, over z from z0 to z1. Seen from
// afar, along the wall, a row of them is a band of their mean colour holding as much glass.
void windowsX(MeshKit& kit, LookRandom& pick, Detail detail, float x, float side, float z0, float z1, float y0, float y1, float litShare) {
  for (float y = y0; y + 1.6f <= y1; y += 3) {
    Vec3 sum{0, 0, 0};
    float first = 0, last = 0;
    int count = 0;
    for (float z = z0 + 1.2f; z + 1.2f <= z1; z += 2.4f) {
      Paint p = fixedPaint(pick.next() < litShare ? kLitWindow : kGlass);
      if (detail == Detail::Near) paneX(kit, Vec3{x, y + 0.8f, z}, Vec2{1.3f, 1.5f}, side, p);
      sum += Vec3(p);
      first = count++ ? first : z;
      last = z;
    }
    if (detail == Detail::Near || count == 0) continue;
    float length = last - first + 1.3f;
    paneX(kit, Vec3{x, y + 0.8f, (first + last) / 2}, Vec2{length, 1.5f * 1.3f * static_cast<float>(count) / length}, side,
          fixedPaint(sum / static_cast<float>(count)));
  }
}

// The same on a wall facing +z or -z at `z`, over x from x0 to x1.
void windowsZ(MeshKit& kit, LookRandom& pick, float z, float side, float x0, float x1, float y0, float y1, float litShare) {
  for (float y = y0; y + 1.6f <= y1; y += 3) {
    for (float x = x0 + 1.2f; x + 1.2f <= x1; x += 2.4f) {
      Paint p = fixedPaint(pick.next() < litShare ? kLitWindow : kGlass);
      paneZ(kit, Vec3{x, y + 0.8f, z}, Vec2{1.3f, 1.5f}, side, p);
    }
  }
}

// A block of `width` (x) by `depth` (z) and `height` on the foot, with windows on its front and ends.
void block(MeshKit& kit, LookRandom& pick, Detail detail, float width, float depth, float height, float litShare, float firstFloor = 1.2f) {
  span(kit, Vec3{-width / 2, kBuildingFoot, -depth / 2}, Vec3{width / 2, height, depth / 2}, kOwnColour, kSeenFromTheTrack, bendSlice(detail));
  windowsX(kit, pick, detail, width / 2, 1, -depth / 2, depth / 2, firstFloor, height - 0.6f, litShare);
  windowsZ(kit, pick, -depth / 2, -1, -width / 2, width / 2, firstFloor, height - 0.6f, litShare);
  windowsZ(kit, pick, depth / 2, 1, -width / 2, width / 2, firstFloor, height - 0.6f, litShare);
}

void parapet(MeshKit& kit, Detail detail, float width, float depth, float top) {
  Paint trim = ownPaint(0.75f);
  constexpr int kOnTheRoof = kAllFaces & ~kBottomFace & ~kMinusXFace;
  float slice = bendSlice(detail);
  span(kit, Vec3{-width / 2, top, -depth / 2}, Vec3{-width / 2 + 0.3f, top + 0.6f, depth / 2}, trim, kOnTheRoof, slice);
  span(kit, Vec3{width / 2 - 0.3f, top, -depth / 2}, Vec3{width / 2, top + 0.6f, depth / 2}, trim, kOnTheRoof, slice);
  kit.box(Vec3{0, top + 0.3f, -depth / 2 + 0.15f}, Vec3{width, 0.6f, 0.3f}, trim, 1, kOnTheRoof);
  kit.box(Vec3{0, top + 0.3f, depth / 2 - 0.15f}, Vec3{width, 0.6f, 0.3f}, trim, 1, kOnTheRoof);
}

// Round things have fewer sides from afar.
int sidesFor(Detail detail, int sides) { return detail == Detail::Far ? std::max(3, sides / 2) : sides; }

void flats(MeshKit& kit, LookRandom& pick, Detail detail) {
  const float w = 10, d = 16, h = 14;
  block(kit, pick, detail, w, d, h, 0.35f);
  parapet(kit, detail, w, d, h);
  // A water tank on legs and a box of the lift's machinery.
  for (float x : {-1.2f, 0.8f}) kit.box(Vec3{x, h + 0.6f, -3}, Vec3{0.2f, 1.2f, 0.2f}, fixedPaint(kDarkSteel));
  kit.cylinder(Vec3{-0.2f, h + 1.2f, -3}, Vec3{-0.2f, h + 3.0f, -3}, 1.3f, sidesFor(detail, 8), fixedPaint(Vec3{0.50f, 0.36f, 0.26f}));
  kit.box(Vec3{1, h + 0.8f, 4}, Vec3{3, 1.6f, 3}, ownPaint(0.8f));
  // Balconies along the front.
  for (float y = 4.2f; y < h - 1; y += 3) {
    span(kit, Vec3{w / 2, y - 0.1f, -d / 2 + 1}, Vec3{w / 2 + 0.8f, y + 0.1f, d / 2 - 1}, ownPaint(0.7f), kAllFaces & ~kMinusXFace, bendSlice(detail));
  }
}

void shop(MeshKit& kit, LookRandom& pick, Detail detail) {
  const float w = 9, d = 14, h = 8;
  block(kit, pick, detail, w, d, h, 0.5f, 4.2f);
  kit.gable(Vec3{-w / 2 - 0.3f, h, -d / 2 - 0.3f}, Vec3{w / 2 + 0.3f, h + 3, d / 2 + 0.3f}, fixedPaint(Vec3{0.55f, 0.22f, 0.16f}));
  // The shop front: glass, an awning in a seeded colour, a sign above it.
  const Vec3 awnings[] = {{0.85f, 0.2f, 0.2f}, {0.2f, 0.55f, 0.85f}, {0.2f, 0.7f, 0.35f}, {0.95f, 0.7f, 0.15f}};
  Vec3 awning = awnings[pick.below(4)];
  span(kit, Vec3{w / 2, 0, -d / 2 + 1}, Vec3{w / 2 + 0.08f, 2.6f, d / 2 - 1}, fixedPaint(kGlass), kSeenFromTheTrack, bendSlice(detail));
  for (int i = 0; i < 6; ++i) {
    float z0 = -d / 2 + 1 + (d - 2) * static_cast<float>(i) / 6, z1 = -d / 2 + 1 + (d - 2) * static_cast<float>(i + 1) / 6;
    kit.wedge(Vec3{w / 2 + 1.6f, 2.9f, z0}, Vec3{w / 2, 3.5f, z1}, fixedPaint(i % 2 ? awning : kWhite));
  }
  float slice = bendSlice(detail);
  span(kit, Vec3{w / 2, 3.7f, -d / 4}, Vec3{w / 2 + 0.3f, 4.1f + 0.6f, d / 4}, fixedPaint(awnings[pick.below(4)] * 0.9f), kAllFaces & ~kMinusXFace, slice);
  span(kit, Vec3{w / 2 + 0.3f, 3.9f, -d / 4 + 0.6f}, Vec3{w / 2 + 0.34f, 4.5f, d / 4 - 0.6f}, fixedPaint(kWhite), kAllFaces & ~kMinusXFace, slice);
}

void tower(MeshKit& kit, LookRandom& pick, Detail detail) {
  const float w = 11, d = 16, h = 22;
  block(kit, pick, detail, w, d, h, 0.3f);
  span(kit, Vec3{-w / 2 + 1.5f, h, -d / 2 + 2}, Vec3{w / 2 - 1.5f, h + 5, d / 2 - 2}, ownPaint(0.85f), kSeenFromTheTrack, bendSlice(detail));
  windowsX(kit, pick, detail, w / 2 - 1.5f, 1, -d / 2 + 2, d / 2 - 2, h + 0.6f, h + 5, 0.4f);
  kit.cylinder(Vec3{0, h + 5, 0}, Vec3{0, h + 10, 0}, 0.15f, sidesFor(detail, 6), fixedPaint(kSteel), true);
  if (detail == Detail::Far) {
    kit.box(Vec3{0, h + 10.1f, 0}, Vec3{0.6f}, fixedPaint(kSignRed), 1, kAllFaces & ~kBottomFace);
  } else {
    kit.sphere(Vec3{0, h + 10.1f, 0}, Vec3{0.35f}, 3, 6, fixedPaint(kSignRed));
  }
}

// A roll door's ribs, seen from afar, are a shade of the door: the ribs' share of its face.
constexpr Vec3 kRollDoor{0.58f, 0.60f, 0.62f}, kRollDoorRib{0.42f, 0.44f, 0.47f};

void warehouse(MeshKit& kit, LookRandom& pick, Detail detail) {
  const float w = 12, d = 20, h = 6;
  span(kit, Vec3{-w / 2, kBuildingFoot, -d / 2}, Vec3{w / 2, h, d / 2}, kOwnColour, kSeenFromTheTrack, bendSlice(detail));
  // A saw-tooth roof: each tooth's glazed face turned to the north.
  for (int i = 0; i < 5; ++i) {
    float z0 = -d / 2 + d * static_cast<float>(i) / 5, z1 = z0 + d / 5;
    kit.wedge(Vec3{-w / 2, h, z0}, Vec3{w / 2, h + 2.2f, z1}, ownPaint(0.7f));
    kit.box(Vec3{0, h + 1.1f, z1 - 0.06f}, Vec3{w - 0.6f, 1.6f, 0.1f}, fixedPaint(pick.next() < 0.5f ? kLitWindow : kGlass));
  }
  // Two roll doors with their ribs, and a sign.
  for (float z : {-4.5f, 4.5f}) {
    if (detail == Detail::Far) {
      kit.box(Vec3{w / 2 + 0.05f, 2.2f, z}, Vec3{0.1f, 4.4f, 5}, fixedPaint(glm::mix(kRollDoor, kRollDoorRib, 0.12f / 0.55f)), 1, kSeenFromTheTrack);
      continue;
    }
    kit.box(Vec3{w / 2 + 0.05f, 2.2f, z}, Vec3{0.1f, 4.4f, 5}, fixedPaint(kRollDoor));
    for (float y = 0.5f; y < 4.4f; y += 0.55f) kit.box(Vec3{w / 2 + 0.12f, y, z}, Vec3{0.06f, 0.12f, 5}, fixedPaint(kRollDoorRib));
  }
  kit.box(Vec3{w / 2 + 0.1f, 5.2f, 0}, Vec3{0.15f, 1.1f, 3.2f}, fixedPaint(pick.next() < 0.5f ? kSignRed : kHazardYellow));
}

// A rail's top and its two sides, cut for the bend; its ends and foot are never seen.
void rails(MeshKit& kit, float x, float length) {
  const float w = 0.08f, top = 0.14f;
  Paint paint = fixedPaint(kRail);
  for (float z0 = 0; z0 < length; z0 += 2 * kBendSlice) {
    float z1 = std::min(length, z0 + 2 * kBendSlice);
    kit.quad(Vec3{x - w, top, z0}, Vec3{x - w, top, z1}, Vec3{x + w, top, z1}, Vec3{x + w, top, z0}, paint);
    kit.quad(Vec3{x + w, 0, z0}, Vec3{x + w, top, z0}, Vec3{x + w, top, z1}, Vec3{x + w, 0, z1}, paint);
    kit.quad(Vec3{x - w, 0, z0}, Vec3{x - w, 0, z1}, Vec3{x - w, top, z1}, Vec3{x - w, top, z0}, paint);
  }
}

// The lanes from afar: the sleepers' faces that show at a low angle, and the rails' tops.
void farLanes(MeshKit& kit, float length) {
  for (float lane : kLanes) {
    for (float z0 = 0; z0 < length; z0 += kFarBendSlice) {
      float z1 = std::min(length, z0 + kFarBendSlice);
      kit.quad(Vec3{lane - 1.1f, 0.06f, z0}, Vec3{lane - 1.1f, 0.06f, z1}, Vec3{lane + 1.1f, 0.06f, z1}, Vec3{lane + 1.1f, 0.06f, z0},
               fixedPaint(kFarSleepers));
      for (float rail : {-0.7f, 0.7f}) {
        float x = lane + rail, w = 0.08f, top = 0.14f;
        kit.quad(Vec3{x - w, top, z0}, Vec3{x - w, top, z1}, Vec3{x + w, top, z1}, Vec3{x + w, top, z0}, fixedPaint(kRail));
      }
    }
  }
}

// From afar a wheel is a dark disc under the body: fewer sides and no hub.
void wheelsAlong(MeshKit& kit, float z0, float z1, Detail detail) {
  for (float z : {z0, z1}) {
    for (float x : {-1.05f, 1.05f}) {
      kit.cylinder(Vec3{x - 0.12f, 0.42f, z}, Vec3{x + 0.12f, 0.42f, z}, 0.42f, sidesFor(detail, 8), fixedPaint(kDarkSteel));
      if (detail == Detail::Far) continue;
      kit.cylinder(Vec3{x + (x > 0 ? 0.12f : -0.16f), 0.42f, z}, Vec3{x + (x > 0 ? 0.16f : -0.12f), 0.42f, z}, 0.2f, 5,
                   fixedPaint(kSteel));
    }
  }
}

// Side windows, a door and the roof's boxes, alike on both liveries.
void carriage(MeshKit& kit) {
  const float x = 1.3f;
  for (float side : {-1.0f, 1.0f}) {
    for (float z = 3.2f; z < 18.5f; z += 2.2f) {
      if (std::abs(z - 10.9f) < 1) continue;
      paneX(kit, Vec3{side * x, 2.55f, z}, Vec2{1.5f, 1.0f}, side, fixedPaint(kGlass));
    }
    paneX(kit, Vec3{side * x, 1.75f, 10.9f}, Vec2{1.4f, 2.5f}, side, ownPaint(0.7f));
    paneX(kit, Vec3{side * (x + 0.01f), 2.55f, 10.9f}, Vec2{0.9f, 0.9f}, side, fixedPaint(kGlass));
  }
  for (float z : {5.0f, 15.0f}) kit.box(Vec3{0, 3.56f, z}, Vec3{1.4f, 0.16f, 2.4f}, fixedPaint(kSteel));
  // A pantograph folded on the roof.
  kit.cylinder(Vec3{-0.5f, 3.62f, 8}, Vec3{0.5f, 3.62f, 8}, 0.05f, 4, fixedPaint(kDarkSteel));
  kit.cylinder(Vec3{0, 3.62f, 8}, Vec3{0, 3.64f, 12.5f}, 0.05f, 4, fixedPaint(kDarkSteel));
}

// The cab at z 0: a light mask around the windscreen, headlights and a buffer beam.
void cab(MeshKit& kit, Paint mask) {
  kit.box(Vec3{0, 2.0f, 0.22f}, Vec3{2.5f, 3.0f, 0.12f}, mask);
  kit.box(Vec3{0, 2.65f, 0.14f}, Vec3{2.0f, 0.95f, 0.06f}, fixedPaint(kGlass));
  kit.box(Vec3{0, 2.65f, 0.12f}, Vec3{0.08f, 0.95f, 0.06f}, fixedPaint(kDarkSteel));
  for (float x : {-0.8f, 0.8f}) kit.box(Vec3{x, 1.25f, 0.13f}, Vec3{0.42f, 0.28f, 0.06f}, fixedPaint(kLampGlow));
  kit.box(Vec3{0, 0.62f, 0.18f}, Vec3{2.6f, 0.3f, 0.2f}, fixedPaint(kDarkSteel));
}

void barStripes(MeshKit& kit, Vec3 low, Vec3 high, int stripes, Vec3 a, Vec3 b) {
  float step = (high.x - low.x) / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    float x0 = low.x + step * static_cast<float>(i);
    Vec3 l{x0, low.y, low.z}, h{x0 + step, high.y, high.z};
    // Each stripe a slanted parallelogram across the board's front and back.
    float lean = (high.y - low.y) * 0.6f;
    Paint p = fixedPaint(i % 2 ? a : b);
    for (float z : {l.z - 0.01f, h.z + 0.01f}) {
      Vec3 p0{l.x, l.y, z}, p1{h.x, l.y, z}, p2{h.x + lean, h.y, z}, p3{l.x + lean, h.y, z};
      p0.x = std::clamp(p0.x, low.x, high.x);
      p1.x = std::clamp(p1.x, low.x, high.x);
      p2.x = std::clamp(p2.x, low.x, high.x);
      p3.x = std::clamp(p3.x, low.x, high.x);
      if (z < l.z) {
        kit.quad(p0, p3, p2, p1, p);
      } else {
        kit.quad(p0, p1, p2, p3, p);
      }
    }
  }
}
}  // namespace

MeshData trackBed(float length, Detail detail) {
  MeshKit kit;
  float slice = bendSlice(detail);
  // The bed's sides show above its shoulders; the shoulders' sides meet the bed and the kerbs.
  kit.box(Vec3{0, -0.12f, length / 2}, Vec3{11, 0.24f, length}, fixedPaint(kGravel), slicesFor(length, slice), kAllFaces & ~kBottomFace);
  // The ballast's shoulders slope down to the ground.
  for (float side : {-1.0f, 1.0f}) {
    span(kit, Vec3{side > 0 ? 5.5f : -6.3f, kGroundTop, 0}, Vec3{side > 0 ? 6.3f : -5.5f, -0.12f, length}, fixedPaint(kGravel * 0.85f),
         kTopFace | kEndFaces, slice);
  }
  if (detail == Detail::Far) {
    farLanes(kit, length);
    return kit.weld();
  }
  for (float lane : kLanes) {
    // Sleepers are only ever seen from above and from the runner's side: two faces each.
    for (float z = 0.5f; z < length; z += 1.25f) {
      Vec3 lo{lane - 1.1f, -0.02f, z - 0.22f}, hi{lane + 1.1f, 0.06f, z + 0.22f};
      kit.quad(Vec3{lo.x, hi.y, lo.z}, Vec3{lo.x, hi.y, hi.z}, Vec3{hi.x, hi.y, hi.z}, Vec3{hi.x, hi.y, lo.z}, fixedPaint(kSleeper));
      kit.quad(Vec3{lo.x, lo.y, lo.z}, Vec3{lo.x, hi.y, lo.z}, Vec3{hi.x, hi.y, lo.z}, Vec3{hi.x, lo.y, lo.z}, fixedPaint(kSleeper * 0.8f));
    }
    for (float rail : {-0.7f, 0.7f}) rails(kit, lane + rail, length);
  }
  return kit.weld();
}

MeshData groundStrip(float length, float halfWidth, Detail detail) {
  MeshKit kit;
  float slice = bendSlice(detail);
  for (float side : {-1.0f, 1.0f}) {
    auto edge = [side](float a, float b) { return side > 0 ? std::pair(a, b) : std::pair(-b, -a); };
    // The camera stays between the kerbs, above the ground: of each strip it sees the top, and of
    // the kerb the side to the track too.
    int toTheTrack = side > 0 ? kMinusXFace : kPlusXFace;
    auto [p0, p1] = edge(6.3f, 11.5f);
    span(kit, Vec3{p0, kGroundTop, 0}, Vec3{p1, kGroundTop + 0.1f, length}, fixedPaint(kPavement), kTopFace | kEndFaces, slice);
    auto [k0, k1] = edge(6.3f, 6.6f);
    span(kit, Vec3{k0, kGroundTop, 0}, Vec3{k1, kGroundTop + 0.14f, length}, fixedPaint(kKerb), kTopFace | toTheTrack | kEndFaces, slice);
    auto [g0, g1] = edge(11.5f, halfWidth);
    span(kit, Vec3{g0, kGroundTop - 0.4f, 0}, Vec3{g1, kGroundTop, length}, kOwnColour, kTopFace | kEndFaces, slice);
  }
  return kit.weld();
}

MeshData building(int kit, uint32_t seed, Detail detail) {
  MeshKit m;
  LookRandom pick(seed);
  switch (kit % kBuildingKits) {
    case 0: flats(m, pick, detail); break;
    case 1: shop(m, pick, detail); break;
    case 2: tower(m, pick, detail); break;
    default: warehouse(m, pick, detail); break;
  }
  return m.weld();
}

MeshData skyline(float length, uint32_t seed, Detail detail) {
  MeshKit kit;
  LookRandom pick(seed);
  float slice = bendSlice(detail);
  for (float side : {-1.0f, 1.0f}) {
    int toTheTrack = side > 0 ? kMinusXFace : kPlusXFace;
    for (float z = 0; z < length;) {
      float width = pick.range(8, 22), height = pick.range(14, 60), x = side * pick.range(55, 90);
      float shade = pick.range(0.8f, 1.05f);
      span(kit, Vec3{x - 6, kBuildingFoot, z}, Vec3{x + 6, height, std::min(z + width, length)}, ownPaint(shade),
           kTopFace | toTheTrack | kEndFaces, slice);
      if (pick.next() < 0.3f) kit.box(Vec3{x, height + 3, z + width / 2}, Vec3{0.4f, 6, 0.4f}, ownPaint(shade), 1, kAllFaces & ~kBottomFace);
      z += width + pick.range(0, 6);
    }
  }
  return kit.weld();
}

MeshData streetLamp(Detail detail) {
  MeshKit kit;
  kit.cylinder(Vec3{0, kGroundTop, 0}, Vec3{0, 5.5f, 0}, 0.12f, sidesFor(detail, 6), fixedPaint(kDarkSteel), true);
  kit.cylinder(Vec3{0, 5.4f, 0}, Vec3{-1.4f, 5.7f, 0}, 0.08f, sidesFor(detail, 4), fixedPaint(kDarkSteel), true);
  kit.box(Vec3{-1.5f, 5.55f, 0}, Vec3{0.7f, 0.2f, 0.4f}, fixedPaint(kDarkSteel));
  kit.box(Vec3{-1.5f, 5.42f, 0}, Vec3{0.55f, 0.08f, 0.3f}, fixedPaint(kLampGlow));
  return kit.weld();
}

MeshData fence(float length, Detail detail) {
  MeshKit kit;
  float slice = bendSlice(detail);
  // Posts and rails as flat strips: a fence is seen side on, from the track.
  for (float z = 0; z < length; z += 2.5f) paneX(kit, Vec3{0, kGroundTop + 0.6f, z}, Vec2{0.1f, 1.2f}, 0, fixedPaint(kSteel));
  for (float y : {0.45f, 1.1f}) {
    for (float z0 = 0; z0 < length; z0 += slice) {
      float z1 = std::min(length, z0 + slice);
      paneX(kit, Vec3{0, kGroundTop + y, (z0 + z1) / 2}, Vec2{z1 - z0, 0.08f}, 0, fixedPaint(kSteel));
    }
  }
  return kit.weld();
}

MeshData signalPost() {
  MeshKit kit;
  kit.cylinder(Vec3{0, kGroundTop, 0}, Vec3{0, 4.2f, 0}, 0.1f, 6, fixedPaint(kDarkSteel));
  kit.box(Vec3{0, 4.6f, 0}, Vec3{0.5f, 1.2f, 0.3f}, fixedPaint(kHazardBlack));
  kit.box(Vec3{0, 4.95f, -0.16f}, Vec3{0.26f, 0.26f, 0.04f}, fixedPaint(kSignRed));
  kit.box(Vec3{0, 4.3f, -0.16f}, Vec3{0.26f, 0.26f, 0.04f}, fixedPaint(Vec3{0.15f, 0.35f, 0.2f}));
  return kit.weld();
}

MeshData train(Livery livery, Detail detail) {
  MeshKit kit;
  float slice = bendSlice(detail);
  span(kit, Vec3{-1.3f, 0.75f, 0.3f}, Vec3{1.3f, 3.42f, 19.7f}, kOwnColour, kAllFaces, slice);
  span(kit, Vec3{-1.34f, 3.38f, 0.3f}, Vec3{1.34f, 3.6f, 19.7f}, ownPaint(0.8f), kAllFaces, slice);
  span(kit, Vec3{-1.05f, 0.25f, 0.6f}, Vec3{1.05f, 0.8f, 19.4f}, fixedPaint(kDarkSteel), kAllFaces, slice);
  wheelsAlong(kit, 2.2f, 4.2f, detail);
  wheelsAlong(kit, 15.8f, 17.8f, detail);
  carriage(kit);
  if (livery == Livery::Red) {
    // Two white bands the whole length: the red train's mark in any colour vision.
    for (float y : {1.2f, 1.75f}) {
      for (float side : {-1.0f, 1.0f}) {
        for (float z = 0.3f; z < 19.7f; z += kBendSlice) {
          float z1 = std::min(19.7f, z + kBendSlice);
          paneX(kit, Vec3{side * 1.3f, y + 0.14f, (z + z1) / 2}, Vec2{z1 - z, 0.28f}, side, fixedPaint(kWhite));
        }
      }
    }
    cab(kit, fixedPaint(kWhite));
  } else {
    // Yellow bars down the sides and a yellow and black chevron cab: the green train's mark.
    for (float z = 1.2f; z < 19; z += 1.6f) {
      for (float side : {-1.0f, 1.0f}) paneX(kit, Vec3{side * 1.3f, 1.3f, z}, Vec2{0.55f, 1.0f}, side, fixedPaint(kHazardYellow));
    }
    cab(kit, fixedPaint(kHazardYellow));
    barStripes(kit, Vec3{-1.25f, 0.8f, 0.1f}, Vec3{1.25f, 1.55f, 0.14f}, 8, kHazardYellow, kHazardBlack);
  }
  return kit.weld();
}

MeshData slantTrain(Detail detail) {
  MeshKit kit;
  kit.wedge(Vec3{-1.3f, 0.3f, 0}, Vec3{1.3f, 3.6f, 20}, kOwnColour);
  span(kit, Vec3{-1.05f, 0.2f, 0.4f}, Vec3{1.05f, 0.5f, 19.6f}, fixedPaint(kDarkSteel), kAllFaces, bendSlice(detail));
  wheelsAlong(kit, 4.0f, 16.0f, detail);
  // Black chevrons across the slope, lifted just off it, so the ramp reads as one at speed.
  float rise = 3.3f / 20;
  Vec3 up = glm::normalize(Vec3{0, 1, -rise});
  for (float z = 1.5f; z < 19; z += 2.5f) {
    float z1 = z + 1.1f;
    Vec3 a{-1.3f, 0.3f + rise * z, z}, b{1.3f, 0.3f + rise * z, z}, c{1.3f, 0.3f + rise * z1, z1}, d{-1.3f, 0.3f + rise * z1, z1};
    Vec3 lift = up * 0.03f;
    kit.quad(a + lift, d + lift, c + lift, b + lift, fixedPaint(kHazardBlack));
  }
  // Yellow edges down both sides of the slope.
  for (float side : {-1.0f, 1.0f}) {
    for (float z = 0; z < 20; z += 4) {
      float z1 = z + 4;
      Vec3 a{side * 1.31f, 0.3f + rise * z - 0.35f, z}, b{side * 1.31f, 0.3f + rise * z, z};
      Vec3 c{side * 1.31f, 0.3f + rise * z1, z1}, d{side * 1.31f, 0.3f + rise * z1 - 0.35f, z1};
      kit.quad(a, b, c, d, fixedPaint(kHazardYellow));
      kit.quad(a, d, c, b, fixedPaint(kHazardYellow));
    }
  }
  return kit.weld();
}

MeshData smallBarricade() {
  MeshKit kit;
  // Two A-frame trestles under a striped plank, red and white.
  for (float x : {-0.95f, 0.95f}) {
    for (float lean : {-0.22f, 0.22f}) kit.cylinder(Vec3{x, 0, 0.25f + lean}, Vec3{x, 1.0f, 0.25f}, 0.06f, 4, fixedPaint(kSteel));
  }
  kit.box(Vec3{0, 0.82f, 0.25f}, Vec3{2.4f, 0.42f, 0.14f}, fixedPaint(kWhite));
  barStripes(kit, Vec3{-1.2f, 0.61f, 0.18f}, Vec3{1.2f, 1.03f, 0.32f}, 8, kSignRed, kWhite);
  kit.box(Vec3{0, 0.35f, 0.25f}, Vec3{2.0f, 0.12f, 0.1f}, fixedPaint(kWhite));
  for (float x : {-1.05f, 1.05f}) kit.sphere(Vec3{x, 1.12f, 0.25f}, Vec3{0.1f}, 3, 6, fixedPaint(Vec3{1.0f, 0.55f, 0.1f}));
  return kit.weld();
}

MeshData largeBarricade() {
  MeshKit kit;
  for (float x : {-1.15f, 1.15f}) {
    kit.box(Vec3{x, 1.4f, 0.25f}, Vec3{0.22f, 2.8f, 0.22f}, fixedPaint(kSteel));
    kit.box(Vec3{x, 0.06f, 0.25f}, Vec3{0.6f, 0.12f, 0.6f}, fixedPaint(kDarkSteel));
  }
  // A tall board of black and yellow chevrons with a red lamp on each post.
  kit.box(Vec3{0, 2.15f, 0.25f}, Vec3{2.6f, 0.9f, 0.16f}, fixedPaint(kHazardBlack));
  barStripes(kit, Vec3{-1.3f, 1.7f, 0.17f}, Vec3{1.3f, 2.6f, 0.33f}, 6, kHazardBlack, kHazardYellow);
  for (float x : {-1.15f, 1.15f}) kit.sphere(Vec3{x, 2.95f, 0.25f}, Vec3{0.16f}, 3, 6, fixedPaint(kSignRed));
  return kit.weld();
}

MeshData horseshoeMagnet() {
  MeshKit kit;
  // A horseshoe of short cylinders round a half circle, its tips silver.
  const int steps = 8;
  for (int i = 0; i < steps; ++i) {
    float a0 = kPi * static_cast<float>(i) / steps, a1 = kPi * static_cast<float>(i + 1) / steps;
    Vec3 p0{0.35f * std::cos(a0), 0.1f + 0.35f * std::sin(a0), 0}, p1{0.35f * std::cos(a1), 0.1f + 0.35f * std::sin(a1), 0};
    kit.cylinder(p0, p1, 0.13f, 6, kOwnColour);
  }
  for (float x : {-0.35f, 0.35f}) {
    kit.cylinder(Vec3{x, 0.1f, 0}, Vec3{x, -0.2f, 0}, 0.13f, 6, kOwnColour);
    kit.cylinder(Vec3{x, -0.2f, 0}, Vec3{x, -0.42f, 0}, 0.135f, 6, fixedPaint(Vec3{0.85f, 0.87f, 0.9f}));
  }
  return kit.weld();
}

MeshData jetpack() {
  MeshKit kit;
  for (float x : {-0.2f, 0.2f}) {
    kit.cylinder(Vec3{x, -0.3f, 0}, Vec3{x, 0.35f, 0}, 0.17f, 8, kOwnColour);
    kit.cone(Vec3{x, 0.35f, 0}, Vec3{x, 0.5f, 0}, 0.17f, 8, ownPaint(0.8f));
    kit.cone(Vec3{x, -0.3f, 0}, Vec3{x, -0.45f, 0}, 0.12f, 8, fixedPaint(kDarkSteel));
  }
  kit.box(Vec3{0, 0.05f, 0.12f}, Vec3{0.5f, 0.45f, 0.12f}, fixedPaint(kSteel));
  for (float y : {0.25f, -0.1f}) kit.box(Vec3{0, y, 0.19f}, Vec3{0.6f, 0.06f, 0.04f}, fixedPaint(kDarkSteel));
  return kit.weld();
}

MeshData flame() {
  MeshKit kit;
  kit.cone(Vec3{0, 0, 0}, Vec3{0, -1, 0}, 0.3f, 8, fixedPaint(Vec3{1.0f, 0.55f, 0.12f}));
  kit.cone(Vec3{0, -0.02f, 0}, Vec3{0, -0.6f, 0}, 0.17f, 8, fixedPaint(Vec3{1.0f, 0.95f, 0.6f}));
  return kit.weld();
}

MeshData shieldBubble() {
  MeshKit kit;
  kit.sphere(Vec3{0}, Vec3{0.5f}, 6, 10, kOwnColour);
  return kit.weld();
}

MeshData shard() {
  MeshKit kit;
  Vec3 a{0, 0.5f, 0}, b{-0.4f, -0.3f, 0.05f}, c{0.4f, -0.3f, 0.05f}, d{0, -0.1f, -0.2f};
  kit.triangle(a, b, c, kOwnColour);
  kit.triangle(a, c, d, kOwnColour);
  kit.triangle(a, d, b, kOwnColour);
  kit.triangle(b, d, c, kOwnColour);
  return kit.weld();
}

MeshData stage() {
  MeshKit kit;
  kit.cylinder(Vec3{0, -0.3f, 0}, Vec3{0, -0.05f, 0}, 0.5f, 20, kOwnColour);
  kit.cylinder(Vec3{0, -0.05f, 0}, Vec3{0, 0, 0}, 0.46f, 20, fixedPaint(Vec3{0.9f, 0.86f, 0.78f}));
  kit.cylinder(Vec3{0, -0.2f, 0}, Vec3{0, -0.14f, 0}, 0.505f, 20, fixedPaint(Vec3{1.0f, 0.8f, 0.25f}));
  return kit.weld();
}

MeshData blobShadow() {
  MeshKit kit;
  const int sides = 16;
  for (int i = 0; i < sides; ++i) {
    float a0 = 2 * kPi * static_cast<float>(i) / sides, a1 = 2 * kPi * static_cast<float>(i + 1) / sides;
    kit.triangle(Vec3{0, 0, 0}, Vec3{0.5f * std::cos(a1), 0, 0.5f * std::sin(a1)}, Vec3{0.5f * std::cos(a0), 0, 0.5f * std::sin(a0)},
                 kOwnColour);
  }
  return kit.weld();
}

MeshData sparkle() {
  MeshKit kit;
  for (int i = 0; i < 4; ++i) {
    float a = kPi / 2 * static_cast<float>(i);
    Vec3 tip{0.5f * std::cos(a), 0.5f * std::sin(a), 0};
    Vec3 side{0.12f * std::cos(a + kPi / 2), 0.12f * std::sin(a + kPi / 2), 0};
    kit.triangle(Vec3{0, 0, 0}, side, tip, kOwnColour);
    kit.triangle(Vec3{0, 0, 0}, tip, -side, kOwnColour);
  }
  return kit.weld();
}

MeshData streak() {
  MeshKit kit;
  kit.box(Vec3{0, 0, 0}, Vec3{0.04f, 0.04f, 1}, kOwnColour);
  return kit.weld();
}
}  // namespace world
