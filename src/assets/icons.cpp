// Icons as shapes in a unit box, y up; white where the button's text is white, with a few fixed
// colours (the calendar's header, the gift's ribbon).
#include "assets/icons.h"

#include <cmath>

namespace {
using S = SpriteShape;
// Describes each icon as a short list of simple shapes placed in a unit box, for the look table to
// add to its sprites. The helpers part() and ring() fill in the usual white and zero turn, gear()
// computes the one icon that repeats a shape round a circle, and iconLooks() lists them all by
// name. A new list is made on each call, so the caller may move from it.
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr Vec4 kRed{1.0f, 0.38f, 0.32f, 1};
constexpr Vec4 kDark{0.12f, 0.14f, 0.3f, 1};

SpritePart part(S shape, Vec2 centre, Vec2 size, float turn = 0, Vec4 color = kWhite) { return {shape, centre, size, turn, color}; }
// The hole is not a length in the unit box: the shop's ring is 0.44 wide and has a hole of 0.62.
SpritePart ring(Vec2 centre, Vec2 size, float hole) { return {S::Ring, centre, size, 0, kWhite, hole}; }

// Eight teeth round a ring with a hole.
std::vector<SpritePart> gear() {
  std::vector<SpritePart> parts;
  for (int i = 0; i < 8; ++i) {
    // The shape's turn is in degrees, while cos and sin need radians, so both are kept. Tooth 2
    // has a turn of 90 and sits at (0.5, 0.88).
    float turn = 45.0f * static_cast<float>(i), a = turn * 3.14159265f / 180;
    // A tooth reaches from 0.28 to 0.48 from the centre: its inner end overlaps the ring, whose
    // radius is 0.36, and its outer end stays inside the unit box.
    parts.push_back(part(S::Box, Vec2{0.5f, 0.5f} + 0.38f * Vec2{std::cos(a), std::sin(a)}, {0.2f, 0.2f}, turn));
  }
  parts.push_back(ring({0.5f, 0.5f}, {0.72f, 0.72f}, 0.45f));
  return parts;
}
}  // namespace

std::vector<SpriteLook> iconLooks() {
  // A triangle points right at turn 0, up at 90 and left at 180, and its size is given before the
  // turn: the upgrades arrow, 0.5 by 0.84 turned by 90, is 0.84 wide and 0.5 high. Its lower edge
  // is at 0.45 and the stem's top at 0.5, so no gap shows. Red and dark parts are listed after the
  // white body they lie on; keep that order, or the body could cover them.
  return {
      {"icon-play", kWhite, S::Box, {part(S::Triangle, {0.56f, 0.5f}, {0.72f, 0.84f})}},
      {"icon-close", kWhite, S::Box, {part(S::Rounded, {0.5f, 0.5f}, {0.96f, 0.18f}, 45), part(S::Rounded, {0.5f, 0.5f}, {0.96f, 0.18f}, -45)}},
      {"icon-settings", kWhite, S::Box, gear()},
      {"icon-shop", kWhite, S::Box, {ring({0.5f, 0.68f}, {0.44f, 0.5f}, 0.62f), part(S::Rounded, {0.5f, 0.36f}, {0.84f, 0.62f})}},
      {"icon-daily", kWhite, S::Box,
       {part(S::Rounded, {0.5f, 0.42f}, {0.88f, 0.76f}), part(S::Box, {0.5f, 0.72f}, {0.88f, 0.18f}, 0, kRed),
        part(S::Rounded, {0.3f, 0.86f}, {0.1f, 0.22f}), part(S::Rounded, {0.7f, 0.86f}, {0.1f, 0.22f}),
        part(S::Box, {0.32f, 0.44f}, {0.14f, 0.12f}, 0, kDark), part(S::Box, {0.56f, 0.44f}, {0.14f, 0.12f}, 0, kDark),
        part(S::Box, {0.32f, 0.22f}, {0.14f, 0.12f}, 0, kDark)}},
      {"icon-missions", kWhite, S::Box,
       {ring({0.5f, 0.5f}, {1, 1}, 0.76f), ring({0.5f, 0.5f}, {0.62f, 0.62f}, 0.6f), part(S::Round, {0.5f, 0.5f}, {0.22f, 0.22f})}},
      {"icon-quit", kWhite, S::Box,
       {part(S::Rounded, {0.34f, 0.5f}, {0.5f, 0.92f}), part(S::Round, {0.46f, 0.48f}, {0.1f, 0.1f}, 0, kDark),
        part(S::Box, {0.72f, 0.5f}, {0.3f, 0.14f}), part(S::Triangle, {0.88f, 0.5f}, {0.2f, 0.4f})}},
      {"icon-website", kWhite, S::Box,
       {ring({0.5f, 0.5f}, {0.96f, 0.96f}, 0.84f), ring({0.5f, 0.5f}, {0.44f, 0.96f}, 0.72f), part(S::Box, {0.5f, 0.5f}, {0.92f, 0.08f}),
        part(S::Box, {0.5f, 0.74f}, {0.72f, 0.07f}), part(S::Box, {0.5f, 0.26f}, {0.72f, 0.07f})}},
      {"icon-left", kWhite, S::Box, {part(S::Triangle, {0.44f, 0.5f}, {0.6f, 0.8f}, 180)}},
      {"icon-right", kWhite, S::Box, {part(S::Triangle, {0.56f, 0.5f}, {0.6f, 0.8f})}},
      {"icon-characters", kWhite, S::Box, {part(S::Round, {0.5f, 0.76f}, {0.4f, 0.4f}), part(S::Rounded, {0.5f, 0.26f}, {0.76f, 0.46f})}},
      {"icon-upgrades", kWhite, S::Box, {part(S::Triangle, {0.5f, 0.7f}, {0.5f, 0.84f}, 90), part(S::Box, {0.5f, 0.27f}, {0.3f, 0.46f})}},
      {"icon-free", kWhite, S::Box,
       {part(S::Box, {0.5f, 0.34f}, {0.76f, 0.56f}), part(S::Box, {0.5f, 0.66f}, {0.9f, 0.18f}), part(S::Box, {0.5f, 0.44f}, {0.16f, 0.76f}, 0, kRed),
        part(S::Round, {0.37f, 0.84f}, {0.26f, 0.2f}, 0, kRed), part(S::Round, {0.63f, 0.84f}, {0.26f, 0.2f}, 0, kRed)}},
      {"icon-watch", kWhite, S::Box, {ring({0.5f, 0.5f}, {1, 1}, 0.8f), part(S::Triangle, {0.55f, 0.5f}, {0.4f, 0.48f})}},
      {"icon-select", kWhite, S::Box, {part(S::Rounded, {0.3f, 0.42f}, {0.4f, 0.17f}, -45), part(S::Rounded, {0.62f, 0.52f}, {0.72f, 0.17f}, 50)}},
  };
}
