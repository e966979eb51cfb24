// Submissions allowed per minute and key (a player, an address): a bucket per key that holds up to
// a minute's allowance and refills at that rate. The buckets of keys long quiet are dropped, so
// the table stays as small as the keys of the last minute.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RateLimit(int perMinute) : perMinute_(perMinute) {}
  // Takes one from the key's bucket; false, taking nothing, when it is empty.
  bool take(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double left = 0;
    Clock::time_point at;
  };
  void forgetQuiet(Clock::time_point now);

  double perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point swept_;
};
