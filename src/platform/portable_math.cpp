// Range reduction and series in double precision, rounded once to float at the end: within a
// float's last bit of the true value, and bit for bit the same on every build.
#include "platform/portable_math.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kTwoOverPi = 0.63661977236758134308;
constexpr double kTwoPi = 6.28318530717958647692;
// Half pi in two parts: the first 33 bits, whose product with a whole number below 2^20 is exact,
// and the rest.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Taylor series on [-pi/4, pi/4]: the first term left out is below 1e-16 of the result.
double sinSeries(double r) {
  double r2 = r * r;
  double p = -1.0 / 1307674368000.0;
  for (double c : {1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0, -1.0 / 5040.0, 1.0 / 120.0, -1.0 / 6.0}) p = c + r2 * p;
  return r + r * r2 * p;
}

double cosSeries(double r) {
  double r2 = r * r;
  double p = 1.0 / 20922789888000.0;
  for (double c : {-1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0, 1.0 / 40320.0, -1.0 / 720.0, 1.0 / 24.0, -0.5}) {
    p = c + r2 * p;
  }
  return 1 + r2 * p;
}

// Both at once, from one reduction by quarter turns.
void sinCos(double x, double& s, double& c) {
  if (!std::isfinite(x)) {
    s = c = kNaN;
    return;
  }
  // fmod is exact: past a million radians only the whole turns of the double 2 pi go.
  if (std::fabs(x) > 1e6) x = std::fmod(x, kTwoPi);
  double k = std::nearbyint(x * kTwoOverPi);
  double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
  double sr = sinSeries(r), cr = cosSeries(r);
  switch (static_cast<long long>(k) & 3) {
    case 0: s = sr; c = cr; break;
    case 1: s = cr; c = -sr; break;
    case 2: s = -sr; c = -cr; break;
    default: s = -cr; c = sr; break;
  }
}

// The arc tangent of a >= 0: past 1 through its reciprocal, then three halvings of the angle
// (atan a = 2 atan(a / (1 + sqrt(1 + a^2)))) bring it under tan(pi/32), where nine terms suffice.
double atanPositive(double a) {
  bool reciprocal = a > 1;
  if (reciprocal) a = 1 / a;
  for (int i = 0; i < 3; ++i) a = a / (1 + std::sqrt(1 + a * a));
  double a2 = a * a;
  double p = 1.0 / 17.0;
  for (double c : {-1.0 / 15.0, 1.0 / 13.0, -1.0 / 11.0, 1.0 / 9.0, -1.0 / 7.0, 1.0 / 5.0, -1.0 / 3.0}) p = c + a2 * p;
  double t = 8 * (a + a * a2 * p);
  return reciprocal ? kHalfPi - t : t;
}

// Both of a float angle, rounded to float; an angle of zero (most axes of a turn) at once.
void sinCosFloat(float x, float& s, float& c) {
  if (x == 0) {
    s = x;
    c = 1;
    return;
  }
  double ds = 0, dc = 0;
  sinCos(x, ds, dc);
  s = static_cast<float>(ds);
  c = static_cast<float>(dc);
}

double atan2Double(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return kNaN;
  if (y == 0) return std::signbit(x) ? std::copysign(kPi, y) : y;
  if (x == 0 || std::isinf(y)) return std::copysign(std::isinf(x) ? (x > 0 ? kPi / 4 : 3 * kPi / 4) : kHalfPi, y);
  if (std::isinf(x)) return x > 0 ? std::copysign(0.0, y) : std::copysign(kPi, y);
  double t = atanPositive(std::fabs(y / x));
  if (x < 0) t = kPi - t;
  return std::copysign(t, y);
}
}  // namespace

namespace portable {
float sin(float radians) {
  double s = 0, c = 0;
  sinCos(radians, s, c);
  return static_cast<float>(s);
}

float cos(float radians) {
  double s = 0, c = 0;
  sinCos(radians, s, c);
  return static_cast<float>(c);
}

float atan2(float y, float x) { return static_cast<float>(atan2Double(y, x)); }

float acos(float x) {
  if (!(std::fabs(x) <= 1)) return static_cast<float>(kNaN);
  double d = x;
  return static_cast<float>(atan2Double(std::sqrt((1 - d) * (1 + d)), d));
}

float asin(float x) {
  if (!(std::fabs(x) <= 1)) return static_cast<float>(kNaN);
  double d = x;
  return static_cast<float>(atan2Double(d, std::sqrt((1 - d) * (1 + d))));
}

Quat angleAxis(float radians, Vec3 axis) {
  float s = 0, c = 0;
  sinCosFloat(radians * 0.5f, s, c);
  return Quat(c, axis * s);
}

Quat fromEuler(Vec3 radians) {
  Vec3 s, c;
  for (int i = 0; i < 3; ++i) sinCosFloat(radians[i] * 0.5f, s[i], c[i]);
  return Quat(c.x * c.y * c.z + s.x * s.y * s.z, s.x * c.y * c.z - c.x * s.y * s.z, c.x * s.y * c.z + s.x * c.y * s.z,
              c.x * c.y * s.z - s.x * s.y * c.z);
}

Vec3 eulerAngles(Quat q) {
  float py = 2 * (q.y * q.z + q.w * q.x), px = q.w * q.w - q.x * q.x - q.y * q.y + q.z * q.z;
  constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
  // Straight up or down the pitch has no tangent of its own.
  float pitch = std::fabs(px) <= kEpsilon && std::fabs(py) <= kEpsilon ? 2 * atan2(q.x, q.w) : atan2(py, px);
  float yaw = asin(std::fmin(1.0f, std::fmax(-1.0f, -2 * (q.x * q.z - q.w * q.y))));
  float roll = atan2(2 * (q.x * q.y + q.w * q.z), q.w * q.w + q.x * q.x - q.y * q.y - q.z * q.z);
  return {pitch, yaw, roll};
}
}  // namespace portable
