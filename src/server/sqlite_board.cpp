// The leaderboard in one SQLite file: WAL with synchronous FULL, so a run is on disk before its 201
// goes out; one connection writes and another reads, each behind its own lock, so the top and rank
// reads do not wait on a write's sync. Every statement is prepared once, with bound parameters.
#include "server/sqlite_board.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>

namespace {
namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 5000;

// The schema's steps in order; the migration table records which have been taken.
constexpr const char* kMigrations[] = {
    "CREATE TABLE daily_runs("
    "  day INTEGER NOT NULL,"        // days since 1970-01-01
    "  player TEXT NOT NULL,"        // a lower-case UUID
    "  name TEXT NOT NULL,"
    "  score INTEGER NOT NULL,"      // the player's best of the day
    "  run_order INTEGER NOT NULL,"  // when that best came: the earlier of two equal scores ranks first
    "  recording TEXT NOT NULL,"
    "  submitted_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),"
    "  PRIMARY KEY (day, player)) WITHOUT ROWID;"
    "CREATE INDEX daily_runs_rank ON daily_runs(day, score DESC, run_order);"
    "CREATE TABLE run_order(next INTEGER NOT NULL);"
    "INSERT INTO run_order VALUES (1);",
};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) fail("preparing a statement");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds the parameters in order, from a fresh start.
  template <class... Values>
  Statement& bind(const Values&... values) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    int i = 0;
    (bindOne(++i, values), ...);
    return *this;
  }
  // True while a row comes.
  bool step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail("running a statement");
    return false;
  }
  void run() {
    while (step()) {
    }
  }
  int integer(int column) const { return sqlite3_column_int(stmt_, column); }
  long long big(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : "";
  }

 private:
  void bindOne(int i, int v) { sqlite3_bind_int(stmt_, i, v); }
  void bindOne(int i, long long v) { sqlite3_bind_int64(stmt_, i, v); }
  void bindOne(int i, const std::string& v) { sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
  [[noreturn]] void fail(const char* what) const {
    std::string message = std::string("SQLite, ") + what + ": " + sqlite3_errmsg(db_);
    if (stmt_) sqlite3_reset(stmt_);
    throw StoreUnavailable(message);
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Closed once its last statement is finalized, whichever goes first.
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

Connection openFile(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection owned(db, &sqlite3_close_v2);
  if (rc != SQLITE_OK) throw StoreUnavailable("cannot open the leaderboard " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  return owned;
}

void exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = std::string("SQLite: ") + (error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    throw StoreUnavailable(message);
  }
}

// Takes the schema's steps not yet taken, each in the transaction that records it.
void migrate(sqlite3* db) {
  exec(db, "CREATE TABLE IF NOT EXISTS schema_migrations(version INTEGER PRIMARY KEY, applied_at TEXT NOT NULL)");
  exec(db, "BEGIN IMMEDIATE");
  try {
    Statement taken(db, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    taken.bind();
    int done = taken.step() ? taken.integer(0) : 0;
    Statement record(db, "INSERT INTO schema_migrations VALUES (?, strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))");
    for (int v = done + 1; v <= static_cast<int>(std::size(kMigrations)); ++v) {
      exec(db, kMigrations[v - 1]);
      record.bind(v).run();
    }
    exec(db, "COMMIT");
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

constexpr const char* kAbove = "day = ?1 AND (score > ?2 OR (score = ?2 AND run_order < ?3))";
constexpr const char* kBelow = "day = ?1 AND (score < ?2 OR (score = ?2 AND run_order > ?3))";

std::string sql(const char* head, const char* where, const char* tail = "") { return std::string(head) + where + tail; }

class SqliteBoard final : public LeaderboardStore {
 public:
  explicit SqliteBoard(const std::string& path) : writerConnection_(openFile(path)), readerConnection_(openFile(path)) {
    exec(writer_, "PRAGMA journal_mode=WAL");
    exec(writer_, "PRAGMA synchronous=FULL");
    migrate(writer_);
    begin_ = std::make_unique<Statement>(writer_, "BEGIN IMMEDIATE");
    commit_ = std::make_unique<Statement>(writer_, "COMMIT");
    find_ = std::make_unique<Statement>(writer_, "SELECT score, run_order FROM daily_runs WHERE day = ? AND player = ?");
    order_ = std::make_unique<Statement>(writer_, "UPDATE run_order SET next = next + 1 RETURNING next - 1");
    keep_ = std::make_unique<Statement>(writer_,
                                        "INSERT INTO daily_runs(day, player, name, score, run_order, recording) VALUES (?, ?, ?, ?, ?, ?) "
                                        "ON CONFLICT(day, player) DO UPDATE SET name = excluded.name, score = excluded.score, "
                                        "run_order = excluded.run_order, recording = excluded.recording, submitted_at = excluded.submitted_at");
    rename_ = std::make_unique<Statement>(writer_, "UPDATE daily_runs SET name = ? WHERE day = ? AND player = ?");
    rankWrite_ = std::make_unique<Statement>(writer_, sql("SELECT COUNT(*) + 1 FROM daily_runs WHERE ", kAbove).c_str());
    top_ = std::make_unique<Statement>(reader_, "SELECT name, score FROM daily_runs WHERE day = ? ORDER BY score DESC, run_order LIMIT ?");
    own_ = std::make_unique<Statement>(reader_, "SELECT name, score, run_order FROM daily_runs WHERE day = ? AND player = ?");
    rank_ = std::make_unique<Statement>(reader_, sql("SELECT COUNT(*) + 1 FROM daily_runs WHERE ", kAbove).c_str());
    above_ = std::make_unique<Statement>(reader_, sql("SELECT name, score FROM daily_runs WHERE ", kAbove, " ORDER BY score, run_order DESC LIMIT 5").c_str());
    below_ = std::make_unique<Statement>(reader_, sql("SELECT name, score FROM daily_runs WHERE ", kBelow, " ORDER BY score DESC, run_order LIMIT 5").c_str());
    stored_ = std::make_unique<Statement>(reader_, "SELECT name, score, recording FROM daily_runs WHERE day = ? AND player = ?");
  }

  Submitted submit(int day, const std::string& player, const std::string& name, int score, const std::string& recording) override {
    std::lock_guard<std::mutex> lock(writing_);
    begin_->bind().run();
    try {
      Submitted s;
      long long order = 0;
      bool found = find_->bind(day, player).step();
      if (found) {
        s.score = find_->integer(0);
        order = find_->big(1);
      }
      find_->bind();
      s.best = !found || score > s.score;
      if (s.best) {
        order_->bind().step();
        order = order_->big(0);
        order_->bind();
        keep_->bind(day, player, name, score, order, recording).run();
        s.score = score;
      } else {
        rename_->bind(name, day, player).run();
      }
      rankWrite_->bind(day, s.score, order).step();
      s.rank = rankWrite_->integer(0);
      rankWrite_->bind();
      commit_->bind().run();
      return s;
    } catch (...) {
      sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  std::vector<RankedRun> top(int day, int limit) override {
    std::lock_guard<std::mutex> lock(reading_);
    std::vector<RankedRun> runs;
    top_->bind(day, limit);
    while (top_->step()) runs.push_back({static_cast<int>(runs.size()) + 1, top_->text(0), top_->integer(1)});
    return runs;
  }

  std::optional<Standing> standing(int day, const std::string& player) override {
    std::lock_guard<std::mutex> lock(reading_);
    // One read transaction, so that the rank and the rows around come from one moment.
    exec(reader_, "BEGIN");
    try {
      std::optional<Standing> s = readStanding(day, player);
      exec(reader_, "COMMIT");
      return s;
    } catch (...) {
      sqlite3_exec(reader_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  std::optional<StoredRun> stored(int day, const std::string& player) override {
    std::lock_guard<std::mutex> lock(reading_);
    if (!stored_->bind(day, player).step()) return std::nullopt;
    StoredRun run{stored_->text(0), stored_->integer(1), stored_->text(2)};
    stored_->bind();
    return run;
  }

  const char* kind() const override { return "sqlite"; }

  void check() override {
    std::lock_guard<std::mutex> lock(reading_);
    exec(reader_, "SELECT 1 FROM daily_runs LIMIT 1");
  }

 private:
  std::optional<Standing> readStanding(int day, const std::string& player) {
    if (!own_->bind(day, player).step()) return std::nullopt;
    Standing s;
    s.own.name = own_->text(0);
    s.own.score = own_->integer(1);
    long long order = own_->big(2);
    own_->bind();
    rank_->bind(day, s.own.score, order).step();
    s.own.rank = rank_->integer(0);
    rank_->bind();
    above_->bind(day, s.own.score, order);
    while (above_->step()) s.around.insert(s.around.begin(), {0, above_->text(0), above_->integer(1)});
    int rank = s.own.rank - static_cast<int>(s.around.size());
    for (RankedRun& r : s.around) r.rank = rank++;
    s.around.push_back(s.own);
    below_->bind(day, s.own.score, order);
    while (below_->step()) s.around.push_back({++rank, below_->text(0), below_->integer(1)});
    return s;
  }

  Connection writerConnection_;
  Connection readerConnection_;
  sqlite3* writer_ = writerConnection_.get();
  sqlite3* reader_ = readerConnection_.get();
  std::mutex writing_;
  std::mutex reading_;
  std::unique_ptr<Statement> begin_, commit_, find_, order_, keep_, rename_, rankWrite_;
  std::unique_ptr<Statement> top_, own_, rank_, above_, below_, stored_;
};
}  // namespace

std::unique_ptr<LeaderboardStore> openSqliteBoard(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  std::error_code ignored;
  if (!folder.empty()) fs::create_directories(folder, ignored);
  return std::make_unique<SqliteBoard>(path);
}
