// PCG32 (O'Neill): small, fast and identical across compilers and standard libraries.
#include "platform/random.h"

void Random::reseed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  next();
  state_ += seed;
  next();
}

uint32_t Random::next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t r = next();
  while (r >= limit) r = next();
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 includes both ends.
  return static_cast<float>(next() >> 8) / 16777215.0f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }
