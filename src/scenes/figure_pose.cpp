// The figure's poses: its boxes placed for each animation state.
#include "scenes/figure_pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
// Each pose builds a root matrix, picks four limb angles and hands both to one shared routine,
// which refills the output with tinted boxes in a fixed order. Nothing is kept between calls, so a
// pose depends on its input alone. The looping poses read the clock, the roll and the deaths read
// stateTime, and the jump is held still.
constexpr Vec4 kSkin{0.96f, 0.80f, 0.64f, 1};
constexpr Vec4 kEyes{0.1f, 0.1f, 0.15f, 1};

struct Limbs {
  // A negative angle swings a limb's end towards +z, the side the eyes are on.
  float leftLeg = 0, rightLeg = 0, leftArm = 0, rightArm = 0;  // swing about the x axis, radians
};

Mat4 box(Vec3 centre, Vec3 size) { return glm::scale(glm::translate(Mat4(1), centre), size); }

// A limb hanging from `pivot`, swung by `angle`.
Mat4 limb(const Mat4& root, Vec3 pivot, float angle, Vec3 size) {
  Mat4 m = glm::translate(root, pivot);
  m = glm::rotate(m, angle, Vec3{1, 0, 0});
  // Centring the box half its length below the pivot keeps its top at the joint while it swings.
  return m * box(Vec3{0, -size.y / 2, 0}, size);
}

Vec4 shade(Vec4 c, float f) { return Vec4{c.r * f, c.g * f, c.b * f, c.a}; }

// The figure's nine boxes about `root`, its limbs swung as `l` says.
void figure(const Mat4& root, const Limbs& l, Vec4 body, std::vector<PosedPart>& parts) {
  const Vec3 legSize{0.3f, 0.45f, 0.35f}, armSize{0.2f, 0.33f, 0.25f};
  // The caller's vector may still hold an earlier pose, whose boxes would otherwise stay.
  parts.clear();
  parts.push_back({limb(root, Vec3{-0.2f, 0.46f, 0}, l.leftLeg, legSize), shade(body, 0.45f)});
  parts.push_back({limb(root, Vec3{0.2f, 0.46f, 0}, l.rightLeg, legSize), shade(body, 0.45f)});
  parts.push_back({root * box(Vec3{0, 0.62f, 0}, Vec3{0.75f, 0.34f, 0.5f}), body});
  parts.push_back({root * box(Vec3{0, 0.89f, 0}, Vec3{0.5f, 0.2f, 0.55f}), kSkin});
  parts.push_back({root * box(Vec3{0, 1.0f, -0.03f}, Vec3{0.54f, 0.05f, 0.6f}), shade(body, 0.7f)});
  parts.push_back({limb(root, Vec3{-0.48f, 0.77f, 0}, l.leftArm, armSize), shade(body, 0.9f)});
  parts.push_back({limb(root, Vec3{0.48f, 0.77f, 0}, l.rightArm, armSize), shade(body, 0.9f)});
  parts.push_back({root * box(Vec3{-0.11f, 0.91f, 0.28f}, Vec3{0.08f, 0.05f, 0.02f}), kEyes});
  parts.push_back({root * box(Vec3{0.11f, 0.91f, 0.28f}, Vec3{0.08f, 0.05f, 0.02f}), kEyes});
}

// A death: the figure falls over, about `axis`, within a quarter of a second.
void fall(const PoseInput& in, float direction, Vec3 axis, std::vector<PosedPart>& parts) {
  // At 0.1 s the tilt is 0.4 * 1.45 = 0.58 radians; from 0.25 s it holds at 1.45, about 83
  // degrees.
  float tilt = std::min(in.stateTime * 4.0f, 1.0f) * 1.45f;
  figure(glm::rotate(Mat4(1), direction * tilt, axis), Limbs{0.3f, -0.2f, -2.2f, -1.9f}, in.body, parts);
}
}  // namespace

void poseRest(const PoseInput& in, std::vector<PosedPart>& parts) {
  // Unswung legs end at 0.46 - 0.45 = 0.01, so the lowest point of this bob just brings them to 0.
  Mat4 root = glm::translate(Mat4(1), Vec3{0, 0.01f * std::sin(in.clock * 2.0f), 0});
  figure(root, Limbs{0, 0, 0.1f, -0.1f}, in.body, parts);
}

void poseRun(const PoseInput& in, std::vector<PosedPart>& parts) {
  float swing = std::sin(in.clock * 12.0f);
  // The absolute value lifts the body at both ends of the stride and never sinks it below its base
  // height.
  Mat4 root = glm::translate(Mat4(1), Vec3{0, 0.03f * std::abs(swing), 0});
  root = glm::rotate(root, 0.12f, Vec3{1, 0, 0});
  figure(root, Limbs{0.75f * swing, -0.75f * swing, -0.6f * swing, 0.6f * swing}, in.body, parts);
}

void poseJump(const PoseInput& in, std::vector<PosedPart>& parts) {
  figure(Mat4(1), Limbs{-0.9f, -0.4f, -2.6f, -2.4f}, in.body, parts);
}

// Curled up and tumbling, within the rolling box of half height.
void poseRoll(const PoseInput& in, std::vector<PosedPart>& parts) {
  // Each call multiplies on the right, so the boxes take these steps from last to first: centred
  // on the origin, tumbled, squashed, lifted. Squashing after the tumble keeps the figure low at
  // every angle.
  Mat4 root = glm::translate(Mat4(1), Vec3{0, 0.26f, 0});
  root = glm::scale(root, Vec3{0.9f, 0.45f, 0.9f});
  root = glm::rotate(root, in.stateTime * 10.0f, Vec3{1, 0, 0});
  root = glm::translate(root, Vec3{0, -0.5f, 0});
  figure(root, Limbs{-1.6f, -1.6f, -1.2f, -1.2f}, in.body, parts);
}

void poseFly(const PoseInput& in, std::vector<PosedPart>& parts) {
  float swing = std::sin(in.clock * 12.0f);
  Mat4 root = glm::translate(Mat4(1), Vec3{0, 0.3f, 0});
  // Pitches the head towards +z, so arms raised by -2.9 point ahead.
  root = glm::rotate(root, 1.2f, Vec3{1, 0, 0});
  figure(root, Limbs{0.2f * swing, -0.2f * swing, -2.9f, -2.9f}, in.body, parts);
}

void poseFallBack(const PoseInput& in, std::vector<PosedPart>& parts) { fall(in, -1, Vec3{1, 0, 0}, parts); }

void poseFallSideways(const PoseInput& in, std::vector<PosedPart>& parts) { fall(in, 1, Vec3{0, 0, 1}, parts); }
