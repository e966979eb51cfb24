// The game's one random generator: seedable, and the same sequence on every machine (PCG32).
#pragma once

#include <cstdint>

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  // An integer in [a, b); a when b <= a.
  int range(int a, int b);
  // A float in [a, b], both bounds included.
  float range(float a, float b);
  // A float in [0, 1], both bounds included.
  float value();
  uint32_t next();
  // Where the sequence stands: two generators with the same give the same numbers from here on.
  uint64_t state() const { return state_ ^ (inc_ * 0x9e3779b97f4a7c15ULL); }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};
