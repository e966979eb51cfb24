// The leaderboard in PostgreSQL: a small pool of connections, each with the statements prepared;
// a submission is one upsert that keeps the better score (and its recording and order), committed
// before it is ranked. The migration table records the schema's steps, taken under an
// advisory lock so that servers starting together take each once.
#include "server/postgres_board.h"

#include <condition_variable>
#include <mutex>
#include <type_traits>
#include <pqxx/pqxx>

#include "core/daily_date.h"

namespace {
constexpr int kConnections = 8;
constexpr long kMigrationLock = 0x4c4e4453;  // "LNDS"

constexpr const char* kMigrations[] = {
    "CREATE SEQUENCE daily_run_order;"
    "CREATE TABLE daily_runs ("
    "  day date NOT NULL,"
    "  player uuid NOT NULL,"
    "  name text NOT NULL,"
    "  score integer NOT NULL,"        // the player's best of the day
    "  run_order bigint NOT NULL,"     // when that best came: the earlier of two equal scores ranks first
    "  recording text NOT NULL,"
    "  submitted_at timestamptz NOT NULL DEFAULT now(),"
    "  PRIMARY KEY (day, player));"
    "CREATE INDEX daily_runs_rank ON daily_runs (day, score DESC, run_order);",
    // The runs of each score, kept by the table's own trigger: a rank is a sum over the scores
    // above, not a count over the runs above (a million of them at the foot of a busy day).
    "CREATE TABLE daily_score_runs (day date NOT NULL, score integer NOT NULL, runs integer NOT NULL, PRIMARY KEY (day, score));"
    "INSERT INTO daily_score_runs SELECT day, score, count(*) FROM daily_runs GROUP BY day, score;"
    "CREATE FUNCTION count_daily_score() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
    "  IF TG_OP <> 'INSERT' THEN"
    "    IF TG_OP = 'UPDATE' AND OLD.score = NEW.score THEN RETURN NULL; END IF;"
    "    UPDATE daily_score_runs SET runs = runs - 1 WHERE day = OLD.day AND score = OLD.score;"
    "  END IF;"
    "  IF TG_OP <> 'DELETE' THEN"
    "    INSERT INTO daily_score_runs VALUES (NEW.day, NEW.score, 1)"
    "    ON CONFLICT (day, score) DO UPDATE SET runs = daily_score_runs.runs + 1;"
    "  END IF;"
    "  RETURN NULL;"
    "END $$;"
    "CREATE TRIGGER daily_runs_counted AFTER INSERT OR UPDATE OF score OR DELETE ON daily_runs"
    "  FOR EACH ROW EXECUTE FUNCTION count_daily_score();",
};

// The rows that rank above (score, order) and below it, the equal scores apart from the others, so
// that each part is one range of an index: the rank the runs of the higher scores and the earlier
// runs of the same score, the nearest five a few steps from the run.
constexpr const char* kRank =
    "SELECT COALESCE((SELECT sum(runs) FROM daily_score_runs WHERE day = $1::date AND score > $2), 0) + "
    "(SELECT count(*) FROM daily_runs WHERE day = $1::date AND score = $2 AND run_order < $3) + 1";
constexpr const char* kAbove =
    "SELECT name, score FROM ("
    "(SELECT name, score, run_order FROM daily_runs WHERE day = $1::date AND score = $2 AND run_order < $3 ORDER BY run_order DESC LIMIT 5) "
    "UNION ALL "
    "(SELECT name, score, run_order FROM daily_runs WHERE day = $1::date AND score > $2 ORDER BY score, run_order DESC LIMIT 5)) AS near "
    "ORDER BY score, run_order DESC LIMIT 5";
constexpr const char* kBelow =
    "SELECT name, score FROM ("
    "(SELECT name, score, run_order FROM daily_runs WHERE day = $1::date AND score = $2 AND run_order > $3 ORDER BY run_order LIMIT 5) "
    "UNION ALL "
    "(SELECT name, score, run_order FROM daily_runs WHERE day = $1::date AND score < $2 ORDER BY score DESC, run_order LIMIT 5)) AS near "
    "ORDER BY score DESC, run_order LIMIT 5";

void prepare(pqxx::connection& c) {
  c.prepare("submit",
            "WITH next AS (SELECT nextval('daily_run_order') AS n) "
            "INSERT INTO daily_runs AS r (day, player, name, score, run_order, recording) "
            "SELECT $1::date, $2::uuid, $3, $4, n, $5 FROM next "
            "ON CONFLICT (day, player) DO UPDATE SET name = excluded.name, "
            "score = GREATEST(r.score, excluded.score), "
            "run_order = CASE WHEN excluded.score > r.score THEN excluded.run_order ELSE r.run_order END, "
            "recording = CASE WHEN excluded.score > r.score THEN excluded.recording ELSE r.recording END, "
            "submitted_at = CASE WHEN excluded.score > r.score THEN now() ELSE r.submitted_at END "
            "RETURNING r.score, r.run_order, r.run_order = (SELECT n FROM next)");
  c.prepare("rank", kRank);
  c.prepare("top", "SELECT name, score FROM daily_runs WHERE day = $1::date ORDER BY score DESC, run_order LIMIT $2");
  c.prepare("own", "SELECT name, score, run_order FROM daily_runs WHERE day = $1::date AND player = $2::uuid");
  c.prepare("above", kAbove);
  c.prepare("below", kBelow);
  c.prepare("stored", "SELECT name, score, recording FROM daily_runs WHERE day = $1::date AND player = $2::uuid");
}

void migrate(pqxx::connection& c) {
  pqxx::work w(c);
  w.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kMigrationLock) + ")");
  w.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now())");
  int done = w.exec1("SELECT COALESCE(max(version), 0) FROM schema_migrations")[0].as<int>();
  for (int v = done + 1; v <= static_cast<int>(std::size(kMigrations)); ++v) {
    w.exec(kMigrations[v - 1]);
    w.exec("INSERT INTO schema_migrations (version) VALUES (" + std::to_string(v) + ")");
  }
  w.commit();
}

class PostgresBoard final : public LeaderboardStore {
 public:
  explicit PostgresBoard(std::string url) : url_(std::move(url)) {
    Lease c(*this);
    migrate(*c);
  }

  Submitted submit(int day, const std::string& player, const std::string& name, int score, const std::string& recording) override {
    return use([&](pqxx::connection& c) {
      std::string date = dateText(day);
      pqxx::work w(c);
      pqxx::row kept = w.exec_prepared1("submit", date, player, name, score, recording);
      w.commit();
      Submitted s;
      s.score = kept[0].as<int>();
      s.best = kept[2].as<bool>();
      // Ranked after the commit, holding no lock: another run may have come in meanwhile.
      s.rank = pqxx::nontransaction(c).exec_prepared1("rank", date, s.score, kept[1].as<long long>())[0].as<int>();
      return s;
    });
  }

  std::vector<RankedRun> top(int day, int limit) override {
    return use([&](pqxx::connection& c) {
      pqxx::nontransaction n(c);
      std::vector<RankedRun> runs;
      for (const pqxx::row& r : n.exec_prepared("top", dateText(day), limit)) {
        runs.push_back({static_cast<int>(runs.size()) + 1, r[0].as<std::string>(), r[1].as<int>()});
      }
      return runs;
    });
  }

  std::optional<Standing> standing(int day, const std::string& player) override {
    return use([&](pqxx::connection& c) -> std::optional<Standing> {
      // One snapshot for the rank and the rows around it.
      pqxx::transaction<pqxx::repeatable_read, pqxx::read_only> t(c);
      std::string date = dateText(day);
      pqxx::result own = t.exec_prepared("own", date, player);
      if (own.empty()) return std::nullopt;
      Standing s;
      s.own = {0, own[0][0].as<std::string>(), own[0][1].as<int>()};
      long long order = own[0][2].as<long long>();
      s.own.rank = t.exec_prepared1("rank", date, s.own.score, order)[0].as<int>();
      pqxx::result above = t.exec_prepared("above", date, s.own.score, order);
      int rank = s.own.rank - static_cast<int>(above.size());
      for (auto r = above.rbegin(); r != above.rend(); ++r) s.around.push_back({rank++, (*r)[0].as<std::string>(), (*r)[1].as<int>()});
      s.around.push_back(s.own);
      for (const pqxx::row& r : t.exec_prepared("below", date, s.own.score, order)) s.around.push_back({++rank, r[0].as<std::string>(), r[1].as<int>()});
      t.commit();
      return s;
    });
  }

  std::optional<StoredRun> stored(int day, const std::string& player) override {
    return use([&](pqxx::connection& c) -> std::optional<StoredRun> {
      pqxx::nontransaction n(c);
      pqxx::result r = n.exec_prepared("stored", dateText(day), player);
      if (r.empty()) return std::nullopt;
      return StoredRun{r[0][0].as<std::string>(), r[0][1].as<int>(), r[0][2].as<std::string>()};
    });
  }

  const char* kind() const override { return "postgresql"; }

  void check() override {
    use([](pqxx::connection& c) {
      pqxx::nontransaction(c).exec("SELECT 1");
      return 0;
    });
  }

 private:
  // A connection of the pool for as long as it lives; one that broke is not given back.
  class Lease {
   public:
    explicit Lease(PostgresBoard& board) : board_(board), c_(board.acquire()) {}
    ~Lease() { board_.release(std::move(c_), broken_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return *c_; }
    void broke() { broken_ = true; }

   private:
    PostgresBoard& board_;
    std::unique_ptr<pqxx::connection> c_;
    bool broken_ = false;
  };

  // Runs `f` on a connection; the database's errors become StoreUnavailable.
  template <class F>
  std::invoke_result_t<F, pqxx::connection&> use(F f) {
    try {
      Lease c(*this);
      try {
        return f(*c);
      } catch (const pqxx::broken_connection&) {
        c.broke();
        throw;
      }
    } catch (const std::exception& e) {
      throw StoreUnavailable(std::string("PostgreSQL: ") + e.what());
    }
  }

  std::unique_ptr<pqxx::connection> acquire() {
    std::unique_lock<std::mutex> lock(mutex_);
    freed_.wait(lock, [this] { return !idle_.empty() || made_ < kConnections; });
    if (!idle_.empty()) {
      std::unique_ptr<pqxx::connection> c = std::move(idle_.back());
      idle_.pop_back();
      return c;
    }
    ++made_;
    lock.unlock();
    try {
      auto c = std::make_unique<pqxx::connection>(url_);
      prepare(*c);
      return c;
    } catch (...) {
      release(nullptr, true);
      throw;
    }
  }

  void release(std::unique_ptr<pqxx::connection> c, bool broken) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (broken || !c) {
        --made_;
      } else {
        idle_.push_back(std::move(c));
      }
    }
    freed_.notify_one();
  }

  std::string url_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  int made_ = 0;
};
}  // namespace

std::unique_ptr<LeaderboardStore> openPostgresBoard(const std::string& url) {
  try {
    return std::make_unique<PostgresBoard>(url);
  } catch (const StoreUnavailable&) {
    throw;
  } catch (const std::exception& e) {
    throw StoreUnavailable(std::string("PostgreSQL: ") + e.what());
  }
}
