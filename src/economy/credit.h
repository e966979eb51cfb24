// Currency arithmetic: a credit saturates at the largest 32-bit total, a debit stops at 0.
#pragma once

#include <climits>
#include <cstdint>

inline int creditTotal(int total, int gain) {
  int64_t sum = static_cast<int64_t>(total) + gain;
  return sum > INT_MAX ? INT_MAX : sum < 0 ? 0 : static_cast<int>(sum);
}

inline int debitTotal(int total, int cost) { return creditTotal(total, -cost); }
