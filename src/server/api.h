// The daily leaderboard's HTTP API, JSON in and out:
//   POST /v1/daily/{YYYY-MM-DD}/runs      {"player": uuid, "name": ..., "recording": ...}
//        201 {"score": N, "rank": R, "best": true|false}: the score the server's own replay reached
//   GET  /v1/daily/{date}/top?limit=N     (N from 1 to 100, default 10) the day's best, ties by earlier run
//   GET  /v1/daily/{date}/players/{uuid}  the player's rank and score, with the five rows above and below
//   GET  /v1/health
// Every refusal is {"error": "..."} with nothing stored: 400 for a malformed body, date, uuid or
// name and for a recording the replay refuses, 404 for no such run, 413 for a body over 32 KiB,
// 429 past the rate of submissions per player or per address, 503 when the replay queue is full
// or the storage cannot be reached.
#pragma once

#include <string>

#include "server/leaderboard_store.h"
#include "server/rate_limit.h"
#include "server/verifier_pool.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

inline constexpr size_t kMaxBodyBytes = 32 * 1024;
inline constexpr int kMaxTop = 100;

struct GameContent;

struct ApiRates {
  int perPlayer = 5;     // submissions a minute
  int perAddress = 30;
};

class LeaderboardApi {
 public:
  // `content` is the game's, as the verifiers play it.
  LeaderboardApi(LeaderboardStore& store, VerifierPool& verifiers, const GameContent& content, ApiRates rates);
  // The routes, the size bound, the JSON errors and the headers a page on another site needs.
  void install(httplib::Server& server);

 private:
  void submit(const httplib::Request& req, httplib::Response& res);
  void top(const httplib::Request& req, httplib::Response& res);
  void player(const httplib::Request& req, httplib::Response& res);
  void health(const httplib::Request& req, httplib::Response& res);

  LeaderboardStore& store_;
  VerifierPool& verifiers_;
  const GameContent& content_;
  RateLimit players_;
  RateLimit addresses_;
};
