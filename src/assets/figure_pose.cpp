// Figure poses: a small skeleton in metres (hips, knees, shoulders, elbows, a lean and the whole
// body's placement), set by each pose and then dressed in boxes.
#include "assets/figure_pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float kPi = 3.1415927f;
constexpr Vec4 kSkin{0.96f, 0.78f, 0.62f, 1};
constexpr Vec4 kEyes{0.08f, 0.08f, 0.12f, 1};
constexpr Vec4 kShoe{0.96f, 0.96f, 0.94f, 1};
constexpr Vec4 kSole{0.15f, 0.15f, 0.17f, 1};
constexpr Vec4 kHair{0.24f, 0.14f, 0.08f, 1};
// Lengths in metres; the figure's frame is the runner's box: 0.8 m wide and deep, 2 m tall.
constexpr float kHip = 0.95f, kThigh = 0.45f, kShin = 0.42f, kShoulder = 1.45f, kUpperArm = 0.3f, kForearm = 0.28f;
constexpr Vec3 kToFrame{1 / 0.8f, 1 / 2.0f, 1 / 0.8f};

// Swings are about the x axis, forward (towards +z) positive; bends fold a knee back or an elbow
// forward.
struct Skeleton {
  Mat4 root{1};
  float lean = 0;
  float leftHip = 0, rightHip = 0, leftKnee = 0, rightKnee = 0;
  float leftShoulder = 0, rightShoulder = 0, leftElbow = 0, rightElbow = 0;
  float armSpread = 0.08f;  // out to the sides, radians
};

Mat4 box(Vec3 centre, Vec3 size) { return glm::scale(glm::translate(Mat4(1), centre), size); }
Mat4 turned(const Mat4& m, float angle, Vec3 axis) { return glm::rotate(m, angle, axis); }
Vec4 shade(Vec4 c, float f) { return Vec4{c.r * f, c.g * f, c.b * f, c.a}; }
Vec4 lighter(Vec4 c) { return Vec4{Vec3(c) * 0.6f + Vec3{0.4f}, c.a}; }

class Dresser {
 public:
  Dresser(std::vector<PosedPart>& parts, const PoseInput& in) : parts_(parts), body_(in.body), accent_(in.accent) { parts_.clear(); }

  void dress(const Skeleton& s) {
    Mat4 frame = glm::scale(Mat4(1), kToFrame) * s.root;
    for (float side : {-1.0f, 1.0f}) leg(frame, side, side < 0 ? s.leftHip : s.rightHip, side < 0 ? s.leftKnee : s.rightKnee);
    Mat4 upper = turned(glm::translate(frame, Vec3{0, kHip, 0}), s.lean, Vec3{1, 0, 0});
    add(upper * box(Vec3{0, 0.05f, 0}, Vec3{0.44f, 0.12f, 0.26f}), trousers());
    add(upper * box(Vec3{0, 0.3f, 0}, Vec3{0.48f, 0.42f, 0.28f}), body_);
    add(upper * box(Vec3{0, 0.46f, 0.145f}, Vec3{0.3f, 0.08f, 0.02f}), shade(body_, 0.7f));
    // The backpack in the shirt's colour, light: from behind, where the camera sees the runner,
    // it keeps the figure bright against the dark track bed.
    add(upper * box(Vec3{0, 0.3f, -0.22f}, Vec3{0.36f, 0.36f, 0.16f}), lighter(body_));
    for (float side : {-1.0f, 1.0f}) {
      arm(upper, side, side < 0 ? s.leftShoulder : s.rightShoulder, side < 0 ? s.leftElbow : s.rightElbow, s.armSpread);
    }
    head(upper);
  }

 private:
  void add(const Mat4& m, Vec4 color) { parts_.push_back({m, color}); }

  void leg(const Mat4& frame, float side, float hip, float knee) {
    Mat4 thigh = turned(glm::translate(frame, Vec3{side * 0.12f, kHip, 0}), -hip, Vec3{1, 0, 0});
    add(thigh * box(Vec3{0, -kThigh / 2, 0}, Vec3{0.17f, kThigh, 0.2f}), trousers());
    Mat4 shin = turned(glm::translate(thigh, Vec3{0, -kThigh, 0}), knee, Vec3{1, 0, 0});
    add(shin * box(Vec3{0, -kShin / 2, 0}, Vec3{0.15f, kShin, 0.17f}), shade(trousers(), 0.9f));
    add(shin * box(Vec3{0, -kShin - 0.03f, 0.06f}, Vec3{0.17f, 0.1f, 0.3f}), kShoe);
    add(shin * box(Vec3{0, -kShin - 0.08f, 0.06f}, Vec3{0.18f, 0.03f, 0.31f}), kSole);
  }

  void arm(const Mat4& upper, float side, float shoulder, float elbow, float spread) {
    Mat4 top = turned(glm::translate(upper, Vec3{side * 0.31f, kShoulder - kHip, 0}), -shoulder, Vec3{1, 0, 0});
    top = turned(top, side * spread, Vec3{0, 0, 1});
    add(top * box(Vec3{0, -kUpperArm / 2, 0}, Vec3{0.13f, kUpperArm + 0.04f, 0.14f}), shade(body_, 0.88f));
    Mat4 low = turned(glm::translate(top, Vec3{0, -kUpperArm, 0}), -elbow, Vec3{1, 0, 0});
    add(low * box(Vec3{0, -kForearm / 2, 0}, Vec3{0.11f, kForearm, 0.12f}), kSkin);
  }

  // A cap in a deep shade of the body's colour with its peak forward, or hair for a lighter one.
  void head(const Mat4& upper) {
    Mat4 h = glm::translate(upper, Vec3{0, 0.6f, 0});
    add(h * box(Vec3{0, 0.02f, 0}, Vec3{0.12f, 0.08f, 0.12f}), kSkin);
    add(h * box(Vec3{0, 0.2f, 0.01f}, Vec3{0.28f, 0.3f, 0.28f}), kSkin);
    for (float side : {-1.0f, 1.0f}) add(h * box(Vec3{side * 0.065f, 0.23f, 0.15f}, Vec3{0.05f, 0.06f, 0.02f}), kEyes);
    bool hair = body_.r + body_.b > 1.3f;
    if (hair) {
      add(h * box(Vec3{0, 0.37f, -0.01f}, Vec3{0.31f, 0.08f, 0.31f}), kHair);
      add(h * box(Vec3{0, 0.22f, -0.14f}, Vec3{0.31f, 0.28f, 0.06f}), kHair);
      add(h * box(Vec3{0, 0.12f, -0.22f}, Vec3{0.1f, 0.22f, 0.1f}), kHair);
    } else {
      Vec4 cap = shade(body_, 0.55f);
      add(h * box(Vec3{0, 0.38f, 0}, Vec3{0.3f, 0.1f, 0.3f}), cap);
      add(h * box(Vec3{0, 0.34f, 0.2f}, Vec3{0.26f, 0.03f, 0.14f}), accent_);
    }
  }

  // Trousers and the cap's peak in the character's second colour, darkened so a light one still
  // reads against the shirt.
  Vec4 trousers() const { return shade(accent_, 0.8f); }

  std::vector<PosedPart>& parts_;
  Vec4 body_, accent_;
};

void dress(const Skeleton& s, const PoseInput& in, std::vector<PosedPart>& parts) { Dresser(parts, in).dress(s); }

// Lying on the ground after `turn` radians about `axis`, lifted so the body rests on it.
Skeleton fallen(float t, float sign, Vec3 axis) {
  Skeleton s;
  float k = std::min(t * 3.5f, 1.0f);
  float fall = k * k * (3 - 2 * k) * kPi / 2 * 0.95f;
  s.root = glm::translate(Mat4(1), Vec3{0, 0.16f * k, 0});
  s.root = turned(s.root, sign * fall, axis);
  s.leftShoulder = s.rightShoulder = 2.2f * k;
  s.leftElbow = s.rightElbow = 0.4f;
  s.leftHip = 0.3f * k;
  s.rightKnee = 0.6f * k;
  s.armSpread = 0.5f * k;
  return s;
}

}  // namespace

void poseRest(const PoseInput& in, std::vector<PosedPart>& parts) {
  Skeleton s;
  s.root = glm::translate(Mat4(1), Vec3{0, 0.01f * std::sin(in.clock * 2), 0});
  s.leftElbow = s.rightElbow = 0.15f;
  s.leftShoulder = 0.05f * std::sin(in.clock * 2);
  s.rightShoulder = -s.leftShoulder;
  dress(s, in, parts);
}

// The run cycle; its first moments after a landing squash the body and spring it back.
void poseRun(const PoseInput& in, std::vector<PosedPart>& parts) {
  Skeleton s;
  float phase = in.clock * 11;
  float swing = std::sin(phase);
  s.leftHip = 0.8f * swing;
  s.rightHip = -0.8f * swing;
  s.leftKnee = 0.3f + 0.9f * std::max(0.0f, -std::sin(phase + 0.6f));
  s.rightKnee = 0.3f + 0.9f * std::max(0.0f, std::sin(phase + 0.6f));
  s.leftShoulder = -0.7f * swing;
  s.rightShoulder = 0.7f * swing;
  s.leftElbow = s.rightElbow = 1.3f;
  s.lean = 0.18f;
  float bob = 0.04f * std::abs(std::cos(phase));
  constexpr float kSquash = 0.16f;
  float squash = in.stateTime < kSquash ? std::sin(kPi * in.stateTime / kSquash) * 0.22f : 0;
  s.root = glm::translate(Mat4(1), Vec3{0, bob, 0});
  s.root = glm::scale(s.root, Vec3{1 + squash * 0.6f, 1 - squash, 1 + squash * 0.6f});
  dress(s, in, parts);
}

// A stretch off the ground, then knees tucked and arms thrown up.
void poseJump(const PoseInput& in, std::vector<PosedPart>& parts) {
  Skeleton s;
  float tuck = std::clamp((in.stateTime - 0.05f) * 6, 0.0f, 1.0f);
  s.root = glm::scale(Mat4(1), Vec3{1 - 0.06f * (1 - tuck), 1 + 0.06f * (1 - tuck), 1});
  s.root = glm::translate(s.root, Vec3{0, 0.25f * tuck, 0});
  s.leftHip = 1.2f * tuck;
  s.rightHip = 0.5f * tuck;
  s.leftKnee = 1.6f * tuck;
  s.rightKnee = 1.0f * tuck + 0.2f;
  s.leftShoulder = 2.6f;
  s.rightShoulder = 2.3f;
  s.leftElbow = s.rightElbow = 0.3f;
  s.armSpread = 0.4f;
  dress(s, in, parts);
}

// Curled in a ball that tumbles forward, inside the rolling runner's half-height box.
void poseRoll(const PoseInput& in, std::vector<PosedPart>& parts) {
  Skeleton s;
  Mat4 m = glm::translate(Mat4(1), Vec3{0, 0.48f, 0});
  m = turned(m, in.stateTime * 12, Vec3{1, 0, 0});
  m = glm::scale(m, Vec3{0.9f, 0.62f, 0.9f});
  s.root = glm::translate(m, Vec3{0, -1.0f, 0});
  s.lean = 1.0f;
  s.leftHip = s.rightHip = 2.2f;
  s.leftKnee = s.rightKnee = 2.4f;
  s.leftShoulder = s.rightShoulder = 1.2f;
  s.leftElbow = s.rightElbow = 1.8f;
  dress(s, in, parts);
}

// Flat along the flight, arms reaching forward, legs trailing.
void poseFly(const PoseInput& in, std::vector<PosedPart>& parts) {
  Skeleton s;
  float flutter = std::sin(in.clock * 14);
  s.root = turned(glm::translate(Mat4(1), Vec3{0, 0.55f, -0.4f}), 1.25f, Vec3{1, 0, 0});
  s.leftHip = 0.12f * flutter;
  s.rightHip = -0.12f * flutter;
  s.leftKnee = s.rightKnee = 0.25f;
  s.leftShoulder = s.rightShoulder = 2.9f;
  s.armSpread = 0.15f;
  dress(s, in, parts);
}

void poseFallBack(const PoseInput& in, std::vector<PosedPart>& parts) {
  dress(fallen(in.stateTime, -1, Vec3{1, 0, 0}), in, parts);
}

void poseFallSideways(const PoseInput& in, std::vector<PosedPart>& parts) {
  Skeleton s = fallen(in.stateTime, 1, Vec3{0, 0, 1});
  float k = std::min(in.stateTime * 3.5f, 1.0f);
  s.root = turned(s.root, 0.6f * k, Vec3{0, 1, 0});
  s.armSpread = 0.1f * k;
  dress(s, in, parts);
}
