// Civil dates to day numbers and back (the proleptic Gregorian calendar), and the day's seed.
#include "core/daily_date.h"

#include <algorithm>
#include <cstdio>

namespace {
// Turns dates into day numbers and back by counting years from 1 March, which puts the leap day at
// the year's end, in eras of 400 years or 146097 days. parseDate runs both conversions to reject
// impossible dates. dateText and utcDay clamp into the supported range instead of failing.
int daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  int era = y / 400;
  int yoe = y - era * 400;
  // March counts as month 0 and February as 11. January is month 10, so (153 * 10 + 2) / 5 = 306
  // days come before 1 January.
  int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(int z, int& y, int& m, int& d) {
  z += 719468;
  int era = z / 146097;
  int doe = z - era * 146097;
  int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2);
}

// The caller must check the length first, since the text is indexed without a bounds check.
bool digits(std::string_view text, size_t from, size_t count, int& out) {
  out = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}
}  // namespace

bool parseDate(std::string_view text, int& day) {
  int y = 0, m = 0, d = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!digits(text, 0, 4, y) || !digits(text, 5, 2, m) || !digits(text, 8, 2, d) || m < 1 || m > 12 || d < 1) return false;
  int n = daysFromCivil(y, m, d);
  // 2023-02-30 gets the day number of 2023-03-02, so the comparison below rejects it.
  int cy = 0, cm = 0, cd = 0;
  civilFromDays(n, cy, cm, cd);
  // A day past the month's end comes back as another date.
  if (cy != y || cm != m || cd != d || n < kFirstDay || n > kLastDay) return false;
  day = n;
  return true;
}

std::string dateText(int day) {
  int y = 0, m = 0, d = 0;
  civilFromDays(std::clamp(day, kFirstDay, kLastDay), y, m, d);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
  return text;
}

int utcDay(int64_t unixSeconds) {
  // Integer division truncates toward zero, so negative seconds are rounded down by hand: -1 gives
  // day -1, not 0, before the clamp.
  int64_t day = unixSeconds >= 0 ? unixSeconds / 86400 : -((-unixSeconds + 86399) / 86400);
  return static_cast<int>(std::clamp<int64_t>(day, kFirstDay, kLastDay));
}

// SplitMix64 of the day: neighbouring days get unrelated tracks.
uint64_t dailySeed(int day) {
  uint64_t z = static_cast<uint64_t>(day) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
