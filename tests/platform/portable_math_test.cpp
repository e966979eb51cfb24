// The game's own trigonometry: within a float's last bit of the maths library over the angles the
// game turns through, and the edge values where the library's answers are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "platform/portable_math.h"

namespace {
// How many floats apart two values lie.
int64_t floatsApart(float a, float b) {
  // Float bits are sign and magnitude, so negative floats sort backwards as integers. This puts
  // them on one rising line: the smallest positive float maps to 1, the smallest negative to -1,
  // and both zeros to 0.
  auto ordered = [](float f) {
    int32_t i = 0;
    std::memcpy(&i, &f, sizeof i);
    return i < 0 ? int64_t{INT32_MIN} - i : int64_t{i};
  };
  // The subtraction stays in 64 bits because two large floats of opposite sign lie further apart
  // than an int32_t can hold.
  return std::llabs(ordered(a) - ordered(b));
}

struct Function {
  const char* name;
  std::function<float(float)> ours;
  std::function<double(double)> exact;
  float from, to;
};
}  // namespace

TEST(PortableMath, AgreesWithTheMathsLibraryToTheLastBit) {
  // double{0.7f} widens the float that `ours` gets; a plain 0.7 is another number and would count
  // as error.
  const Function functions[] = {
      {"sin", portable::sin, [](double x) { return std::sin(x); }, -4000, 4000},
      {"cos", portable::cos, [](double x) { return std::cos(x); }, -4000, 4000},
      {"acos", portable::acos, [](double x) { return std::acos(x); }, -1, 1},
      {"asin", portable::asin, [](double x) { return std::asin(x); }, -1, 1},
      {"atan2(x, 0.7)", [](float x) { return portable::atan2(x, 0.7f); }, [](double x) { return std::atan2(x, double{0.7f}); }, -50, 50},
      {"atan2(0.7, x)", [](float x) { return portable::atan2(0.7f, x); }, [](double x) { return std::atan2(double{0.7f}, x); }, -50, 50},
  };
  for (const Function& f : functions) {
    constexpr int kSteps = 200000;
    int64_t worst = 0;
    for (int i = 0; i <= kSteps; ++i) {
      // Both ends are sampled: for acos the last x is -1 + 2 * 200000 / 200000 = 1, so rounding
      // never takes x outside the domain.
      float x = f.from + (f.to - f.from) * static_cast<float>(i) / kSteps;
      // The double library's answer rounded once is the float nearest the true value.
      worst = std::max(worst, floatsApart(f.ours(x), static_cast<float>(f.exact(x))));
    }
    EXPECT_LE(worst, 1) << f.name;
  }
}

TEST(PortableMath, ExactWhereTheTrueValueIs) {
  EXPECT_EQ(portable::sin(0), 0.0f);
  EXPECT_EQ(portable::cos(0), 1.0f);
  EXPECT_EQ(portable::acos(1), 0.0f);
  EXPECT_EQ(portable::asin(0), 0.0f);
  EXPECT_EQ(portable::atan2(0, 1), 0.0f);
  // The sign of zero matters here: a y of -0.0 would give -pi.
  EXPECT_EQ(portable::atan2(0, -1), static_cast<float>(M_PI));
  EXPECT_EQ(portable::atan2(1, 0), static_cast<float>(M_PI / 2));
  EXPECT_EQ(portable::atan2(-1, 0), static_cast<float>(-M_PI / 2));
  EXPECT_TRUE(std::isnan(portable::sin(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(portable::acos(1.5f)));
  // Close to the largest float, so this checks only that the result stays finite, not its value.
  EXPECT_TRUE(std::isfinite(portable::sin(3e38f)));
}

TEST(PortableMath, RotationsMatchGlmsOwn) {
  const Vec3 axis = glm::normalize(Vec3{0.3f, -0.5f, 0.8f});
  for (float angle : {0.0f, 0.4f, 1.25f, 3.1415927f, -2.2f, 20.0f}) {
    Quat ours = portable::angleAxis(angle, axis), glms = glm::angleAxis(angle, axis);
    // Compares components, so a quaternion of opposite sign fails although it is the same
    // rotation.
    EXPECT_LT(glm::length(Vec4{ours.x - glms.x, ours.y - glms.y, ours.z - glms.z, ours.w - glms.w}), 1e-6f) << angle;
  }
  for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{-1.5707964f, 0, 0}, Vec3{0.3f, -0.7f, 1.1f}, Vec3{2.5f, 0.2f, -3}}) {
    Quat ours = portable::fromEuler(euler), glms = Quat(euler);
    EXPECT_LT(glm::length(Vec4{ours.x - glms.x, ours.y - glms.y, ours.z - glms.z, ours.w - glms.w}), 1e-6f);
    // Each side reads back its own quaternion, so errors of both conversions add up, hence the
    // looser bound.
    EXPECT_LT(glm::length(portable::eulerAngles(ours) - glm::eulerAngles(glms)), 1e-5f);
  }
}
