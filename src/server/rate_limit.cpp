// A bucket refills continuously: after a burst of a minute's allowance, one more comes every
// sixtieth of a minute divided by the rate.
#include "server/rate_limit.h"

#include <algorithm>

namespace {
constexpr auto kMinute = std::chrono::minutes(1);

double minutesBetween(RateLimit::Clock::time_point from, RateLimit::Clock::time_point to) {
  return std::chrono::duration<double>(to - from) / kMinute;
}
}  // namespace

bool RateLimit::take(const std::string& key, Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (now - swept_ > kMinute) forgetQuiet(now);
  auto [at, fresh] = buckets_.try_emplace(key, Bucket{perMinute_, now});
  Bucket& b = at->second;
  if (!fresh) b.left = std::min(perMinute_, b.left + perMinute_ * minutesBetween(b.at, now));
  b.at = now;
  if (b.left < 1) return false;
  b.left -= 1;
  return true;
}

// A bucket quiet for a minute is full again, as a new one would be.
void RateLimit::forgetQuiet(Clock::time_point now) {
  swept_ = now;
  std::erase_if(buckets_, [&](const auto& entry) { return now - entry.second.at >= kMinute; });
}
