// Where the leaderboard lives: one row per player and day, holding the player's best score of the
// day with that run's recording, ranked best first and, between equal scores, by which came first.
// Two back ends keep it: SQLite, embedded, the default; PostgreSQL, for more than one server.
// Each call is safe from any thread; an accepted run is on disk when submit returns.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct RankedRun {
  int rank = 0;
  std::string name;
  int score = 0;
};

struct Submitted {
  int score = 0;  // the player's best of the day, this run's or an earlier one's
  int rank = 0;
  bool best = false;  // this run is the player's new best of the day
};

struct Standing {
  RankedRun own;
  std::vector<RankedRun> around;  // up to five rows above and five below, best first, the own included
};

// A stored row, as a test or an operator reads it back.
struct StoredRun {
  std::string name;
  int score = 0;
  std::string recording;
};

// The storage cannot be reached or refused the call; the message says which and why.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;
  // `day` counts days since 1970-01-01; `player` is a lower-case UUID; `name` is the player's
  // display name from now on, whatever the score.
  virtual Submitted submit(int day, const std::string& player, const std::string& name, int score, const std::string& recording) = 0;
  virtual std::vector<RankedRun> top(int day, int limit) = 0;
  virtual std::optional<Standing> standing(int day, const std::string& player) = 0;
  virtual std::optional<StoredRun> stored(int day, const std::string& player) = 0;
  // "sqlite" or "postgresql".
  virtual const char* kind() const = 0;
  // Throws StoreUnavailable when the storage cannot be reached.
  virtual void check() = 0;
};

inline constexpr int kRowsAround = 5;

// A PostgreSQL connection URL (postgresql://... or postgres://..., as libpq reads it) opens
// PostgreSQL; anything else is the path of a SQLite file, made with its folder when missing.
// The schema is brought up to date on opening. Throws StoreUnavailable.
std::unique_ptr<LeaderboardStore> openLeaderboardStore(const std::string& where);
