// Figure poses.
#include "frontend/gl/figure_pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr Vec4 kSkin{0.96f, 0.80f, 0.64f, 1};
constexpr Vec4 kEyes{0.1f, 0.1f, 0.15f, 1};

// A positive angle swings the limb's free end towards -z, behind the figure, since the eyes sit at
// +z.
struct Limbs {
  float leftLeg = 0, rightLeg = 0, leftArm = 0, rightArm = 0;  // swing about the x axis, radians
};

Mat4 box(Vec3 centre, Vec3 size) { return glm::scale(glm::translate(Mat4(1), centre), size); }

// A limb hanging from `pivot`, swung by `angle`.
Mat4 limb(const Mat4& root, Vec3 pivot, float angle, Vec3 size) {
  Mat4 m = glm::translate(root, pivot);
  m = glm::rotate(m, angle, Vec3{1, 0, 0});
  // Lowering the box by half its length puts its top face on the pivot, so the limb turns about
  // hip or shoulder, not its middle.
  return m * box(Vec3{0, -size.y / 2, 0}, size);
}

Vec4 shade(Vec4 c, float f) { return Vec4{c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

// A branch sets just `root`, which moves the whole figure, and the four swings; all poses share
// the boxes below. Of the calls on `root`, the last written acts on a point first.
std::array<FigurePart, kFigureParts> poseFigure(std::string_view state, std::string_view trigger, float stateTime,
                                                float clock, Vec4 body) {
  Mat4 root(1);
  Limbs l;
  float swing = std::sin(clock * 12.0f);
  // The trigger counts only while the state is empty, so an old one can't override a later state.
  bool running = state == "animKos" || (state.empty() && trigger == "BaslaTrigger");
  if (running) {
    // Each arm swings against the leg on its side.
    l = {0.75f * swing, -0.75f * swing, -0.6f * swing, 0.6f * swing};
    root = glm::translate(root, Vec3{0, 0.03f * std::abs(swing), 0});
    root = glm::rotate(root, 0.12f, Vec3{1, 0, 0});
  } else if (state == "zipla") {
    l = {-0.9f, -0.4f, -2.6f, -2.4f};
  } else if (state == "kaymaAnim") {
    // Curled up and tumbling, within the rolling box of half height.
    root = glm::translate(root, Vec3{0, 0.26f, 0});
    // Squashing outside the rotation keeps the height low at every angle: a reach of 0.5 becomes
    // 0.225, under the 0.26 lift.
    root = glm::scale(root, Vec3{0.9f, 0.45f, 0.9f});
    root = glm::rotate(root, stateTime * 10.0f, Vec3{1, 0, 0});
    // Brings the figure's middle to the origin, so it tumbles about that and not its feet.
    root = glm::translate(root, Vec3{0, -0.5f, 0});
    l = {-1.6f, -1.6f, -1.2f, -1.2f};
  } else if (state == "flying") {
    root = glm::translate(root, Vec3{0, 0.3f, 0});
    root = glm::rotate(root, 1.2f, Vec3{1, 0, 0});
    l = {0.2f * swing, -0.2f * swing, -2.9f, -2.9f};
  } else if (state == "deathArka" || state == "deathOnTaraf") {
    // Reaches 1.45 radians, almost flat, after 0.25 s and stays there; 0.1 s gives 0.58.
    float fall = std::min(stateTime * 4.0f, 1.0f) * 1.45f;
    root = glm::rotate(root, state == "deathArka" ? -fall : fall, state == "deathArka" ? Vec3{1, 0, 0} : Vec3{0, 0, 1});
    l = {0.3f, -0.2f, -2.2f, -1.9f};
  } else {
    // Unknown states land here too.
    root = glm::translate(root, Vec3{0, 0.01f * std::sin(clock * 2.0f), 0});
    l = {0, 0, 0.1f, -0.1f};
  }
  // Hips at 0.46 less a 0.45 leg leave the soles at 0.01.
  const Vec3 legSize{0.3f, 0.45f, 0.35f}, armSize{0.2f, 0.33f, 0.25f};
  return {{
      {limb(root, Vec3{-0.2f, 0.46f, 0}, l.leftLeg, legSize), shade(body, 0.45f)},
      {limb(root, Vec3{0.2f, 0.46f, 0}, l.rightLeg, legSize), shade(body, 0.45f)},
      {root * box(Vec3{0, 0.62f, 0}, Vec3{0.75f, 0.34f, 0.5f}), body},
      {root * box(Vec3{0, 0.89f, 0}, Vec3{0.5f, 0.2f, 0.55f}), kSkin},
      {root * box(Vec3{0, 1.0f, -0.03f}, Vec3{0.54f, 0.05f, 0.6f}), shade(body, 0.7f)},
      {limb(root, Vec3{-0.48f, 0.77f, 0}, l.leftArm, armSize), shade(body, 0.9f)},
      {limb(root, Vec3{0.48f, 0.77f, 0}, l.rightArm, armSize), shade(body, 0.9f)},
      {root * box(Vec3{-0.11f, 0.91f, 0.28f}, Vec3{0.08f, 0.05f, 0.02f}), kEyes},
      {root * box(Vec3{0.11f, 0.91f, 0.28f}, Vec3{0.08f, 0.05f, 0.02f}), kEyes},
  }};
}
