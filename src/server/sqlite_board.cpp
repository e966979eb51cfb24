// The leaderboard in one SQLite file: WAL with synchronous FULL, so a run is on disk before its 201
// goes out; one connection writes, behind a lock, and a pool of connections reads, so the top and
// rank reads neither wait on a write's sync nor on each other. Every statement is prepared once,
// with bound parameters.
#include "server/sqlite_board.h"

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <vector>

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
    // The runs of each score, kept by the table's own triggers: a rank is a sum over the scores
    // above, not a count over the runs above (a million of them at the foot of a busy day).
    "CREATE TABLE daily_score_runs(day INTEGER NOT NULL, score INTEGER NOT NULL, runs INTEGER NOT NULL,"
    "  PRIMARY KEY (day, score)) WITHOUT ROWID;"
    "INSERT INTO daily_score_runs SELECT day, score, COUNT(*) FROM daily_runs GROUP BY day, score;"
    "CREATE TRIGGER daily_runs_counted AFTER INSERT ON daily_runs BEGIN"
    "  INSERT INTO daily_score_runs VALUES (NEW.day, NEW.score, 1) ON CONFLICT (day, score) DO UPDATE SET runs = runs + 1;"
    "END;"
    "CREATE TRIGGER daily_runs_recounted AFTER UPDATE OF score ON daily_runs WHEN OLD.score <> NEW.score BEGIN"
    "  UPDATE daily_score_runs SET runs = runs - 1 WHERE day = OLD.day AND score = OLD.score;"
    "  INSERT INTO daily_score_runs VALUES (NEW.day, NEW.score, 1) ON CONFLICT (day, score) DO UPDATE SET runs = runs + 1;"
    "END;"
    "CREATE TRIGGER daily_runs_uncounted AFTER DELETE ON daily_runs BEGIN"
    "  UPDATE daily_score_runs SET runs = runs - 1 WHERE day = OLD.day AND score = OLD.score;"
    "END;",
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

// The rows that rank above (score, order) and below it, the equal scores apart from the others, so
// that each part is one range of an index: the rank the runs of the higher scores and the earlier
// runs of the same score, the nearest five a few steps from the run.
constexpr const char* kRank =
    "SELECT COALESCE((SELECT SUM(runs) FROM daily_score_runs WHERE day = ?1 AND score > ?2), 0) + "
    "(SELECT COUNT(*) FROM daily_runs WHERE day = ?1 AND score = ?2 AND run_order < ?3) + 1";
constexpr const char* kAbove =
    "SELECT name, score FROM ("
    "SELECT * FROM (SELECT name, score, run_order FROM daily_runs WHERE day = ?1 AND score = ?2 AND run_order < ?3 ORDER BY run_order DESC LIMIT 5) "
    "UNION ALL "
    "SELECT * FROM (SELECT name, score, run_order FROM daily_runs WHERE day = ?1 AND score > ?2 ORDER BY score, run_order DESC LIMIT 5)) "
    "ORDER BY score, run_order DESC LIMIT 5";
constexpr const char* kBelow =
    "SELECT name, score FROM ("
    "SELECT * FROM (SELECT name, score, run_order FROM daily_runs WHERE day = ?1 AND score = ?2 AND run_order > ?3 ORDER BY run_order LIMIT 5) "
    "UNION ALL "
    "SELECT * FROM (SELECT name, score, run_order FROM daily_runs WHERE day = ?1 AND score < ?2 ORDER BY score DESC, run_order LIMIT 5)) "
    "ORDER BY score DESC, run_order LIMIT 5";

// A reading connection with its statements. WAL lets readers go on beside the writer and each other.
struct Reader {
  explicit Reader(const std::string& path) : connection(openFile(path)) {}
  Connection connection;
  sqlite3* db = connection.get();
  Statement top{db, "SELECT name, score FROM daily_runs WHERE day = ? ORDER BY score DESC, run_order LIMIT ?"};
  Statement own{db, "SELECT name, score, run_order FROM daily_runs WHERE day = ? AND player = ?"};
  Statement rank{db, kRank};
  Statement above{db, kAbove};
  Statement below{db, kBelow};
  Statement stored{db, "SELECT name, score, recording FROM daily_runs WHERE day = ? AND player = ?"};
};

// Counting the rows above a low score reads much of a day's index: the readers count side by side.
constexpr size_t kReaders = 8;

class SqliteBoard final : public LeaderboardStore {
 public:
  explicit SqliteBoard(const std::string& path) : path_(path), writerConnection_(openFile(path)) {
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
  }

  Submitted submit(int day, const std::string& player, const std::string& name, int score, const std::string& recording) override {
    Submitted s;
    long long order = keep(day, player, name, score, recording, s);
    // Ranked after the commit, outside the writer's lock: another run may have come in meanwhile.
    Lease r(*this);
    r->rank.bind(day, s.score, order).step();
    s.rank = r->rank.integer(0);
    r->rank.bind();
    return s;
  }

  std::vector<RankedRun> top(int day, int limit) override {
    Lease r(*this);
    std::vector<RankedRun> runs;
    r->top.bind(day, limit);
    while (r->top.step()) runs.push_back({static_cast<int>(runs.size()) + 1, r->top.text(0), r->top.integer(1)});
    return runs;
  }

  std::optional<Standing> standing(int day, const std::string& player) override {
    Lease r(*this);
    // One read transaction, so that the rank and the rows around come from one moment.
    exec(r->db, "BEGIN");
    try {
      std::optional<Standing> s = readStanding(*r, day, player);
      exec(r->db, "COMMIT");
      return s;
    } catch (...) {
      sqlite3_exec(r->db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  std::optional<StoredRun> stored(int day, const std::string& player) override {
    Lease r(*this);
    if (!r->stored.bind(day, player).step()) return std::nullopt;
    StoredRun run{r->stored.text(0), r->stored.integer(1), r->stored.text(2)};
    r->stored.bind();
    return run;
  }

  const char* kind() const override { return "sqlite"; }

  void check() override {
    Lease r(*this);
    exec(r->db, "SELECT 1 FROM daily_runs LIMIT 1");
  }

 private:
  // A reader of the pool for as long as it lives.
  class Lease {
   public:
    explicit Lease(SqliteBoard& board) : board_(board), reader_(board.acquire()) {}
    ~Lease() { board_.release(std::move(reader_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Reader* operator->() { return reader_.get(); }
    Reader& operator*() { return *reader_; }

   private:
    SqliteBoard& board_;
    std::unique_ptr<Reader> reader_;
  };

  std::unique_ptr<Reader> acquire() {
    std::unique_lock<std::mutex> lock(readersMutex_);
    readerFreed_.wait(lock, [this] { return !idle_.empty() || made_ < kReaders; });
    if (!idle_.empty()) {
      std::unique_ptr<Reader> r = std::move(idle_.back());
      idle_.pop_back();
      return r;
    }
    ++made_;
    lock.unlock();
    try {
      return std::make_unique<Reader>(path_);
    } catch (...) {
      std::lock_guard<std::mutex> relock(readersMutex_);
      --made_;
      readerFreed_.notify_one();
      throw;
    }
  }

  void release(std::unique_ptr<Reader> r) {
    {
      std::lock_guard<std::mutex> lock(readersMutex_);
      idle_.push_back(std::move(r));
    }
    readerFreed_.notify_one();
  }

  // The run kept when it is the player's best, else only the name; the order the kept best has.
  long long keep(int day, const std::string& player, const std::string& name, int score, const std::string& recording, Submitted& s) {
    std::lock_guard<std::mutex> lock(writing_);
    begin_->bind().run();
    try {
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
      commit_->bind().run();
      return order;
    } catch (...) {
      sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  static std::optional<Standing> readStanding(Reader& r, int day, const std::string& player) {
    if (!r.own.bind(day, player).step()) return std::nullopt;
    Standing s;
    s.own.name = r.own.text(0);
    s.own.score = r.own.integer(1);
    long long order = r.own.big(2);
    r.own.bind();
    r.rank.bind(day, s.own.score, order).step();
    s.own.rank = r.rank.integer(0);
    r.rank.bind();
    r.above.bind(day, s.own.score, order);
    while (r.above.step()) s.around.insert(s.around.begin(), {0, r.above.text(0), r.above.integer(1)});
    int rank = s.own.rank - static_cast<int>(s.around.size());
    for (RankedRun& run : s.around) run.rank = rank++;
    s.around.push_back(s.own);
    r.below.bind(day, s.own.score, order);
    while (r.below.step()) s.around.push_back({++rank, r.below.text(0), r.below.integer(1)});
    return s;
  }

  std::string path_;
  Connection writerConnection_;
  sqlite3* writer_ = writerConnection_.get();
  std::mutex writing_;
  std::unique_ptr<Statement> begin_, commit_, find_, order_, keep_, rename_;
  std::mutex readersMutex_;
  std::condition_variable readerFreed_;
  std::vector<std::unique_ptr<Reader>> idle_;
  size_t made_ = 0;
};
}  // namespace

std::unique_ptr<LeaderboardStore> openSqliteBoard(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  std::error_code ignored;
  if (!folder.empty()) fs::create_directories(folder, ignored);
  return std::make_unique<SqliteBoard>(path);
}
