// The leaderboard under load on loopback, bounded in time: the real lanedash-server on a board that
// already holds ROWS runs for the day, CLIENTS clients at once submitting valid runs (each the game's
// own recording, replayed by the server) and invalid ones and reading the top 10. It prints the
// latencies (p50, p99) of each kind of request, the runs accepted a second, and whether every run
// answered 201 can be read back with its score. Before the load, one client sends a four-minute
// run again and again to one verifier: the runs verified a second on one core, the whole path
// (HTTP, replay in its own process, storage) included.
//
// usage: lanedash_load SERVER GAME BOARD [ROWS CLIENTS SECONDS VERIFIERS]
//   BOARD is a SQLite file or a PostgreSQL URL, as the server's --db takes it.
#include <httplib.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/daily_date.h"
#include "server/leaderboard_store.h"
#include "server/server_process.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

bool postgres(const std::string& board) { return board.starts_with("postgresql://") || board.starts_with("postgres://"); }

// ROWS runs of the day, straight into the board's table, each a player of its own.
void seed(const std::string& board, int day, int rows) {
  openLeaderboardStore(board);  // brings the schema up to date
  if (postgres(board)) {
    pqxx::connection c(board);
    pqxx::work w(c);
    // The counts of each score in one go afterwards, not a trigger's million updates of them.
    w.exec("ALTER TABLE daily_runs DISABLE TRIGGER daily_runs_counted");
    w.exec_params("INSERT INTO daily_runs (day, player, name, score, run_order, recording) "
                  "SELECT $1::date, (lpad(to_hex(i), 8, '0') || '-0000-4000-8000-000000000000')::uuid, 'Seed ' || i, "
                  "(random() * 6000)::int, nextval('daily_run_order'), '' FROM generate_series(1, $2) AS i",
                  dateText(day), rows);
    w.exec("DELETE FROM daily_score_runs");
    w.exec("INSERT INTO daily_score_runs SELECT day, score, count(*) FROM daily_runs GROUP BY day, score");
    w.exec("ALTER TABLE daily_runs ENABLE TRIGGER daily_runs_counted");
    w.commit();
    pqxx::nontransaction(c).exec("VACUUM ANALYZE");
    return;
  }
  sqlite3* db = nullptr;
  sqlite3_open(board.c_str(), &db);
  std::string sql = "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) +
                    ") INSERT INTO daily_runs (day, player, name, score, run_order, recording) SELECT " + std::to_string(day) +
                    ", printf('%08x-0000-4000-8000-000000000000', i), 'Seed ' || i, abs(random()) % 6000, i, '' FROM n;"
                    " UPDATE run_order SET next = " + std::to_string(rows + 1) + "; COMMIT; ANALYZE;";
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) std::fprintf(stderr, "seeding: %s\n", error);
  sqlite3_close(db);
}

// A daily run of `day` the game's autopilot plays for `frames` frames before running into the first
// obstacle, as the game records it.
std::string recording(const std::string& game, int day, int frames) {
  fs::path file = fs::temp_directory_path() / ("lanedash-load-" + std::to_string(getpid()) + ".txt");
  run(game + " --headless --bot --frames " + std::to_string(frames) + " --scene \"Game Play\" --run daily --date " + dateText(day) +
        " --record " + file.string() + " > /dev/null 2>&1");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(file);
  return text.str() + "frames 3000\n";
}

std::string uuid(std::mt19937_64& random) {
  char text[40];
  uint64_t a = random(), b = random();
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-8%03x-%012llx", static_cast<unsigned>(a >> 32), static_cast<unsigned>(a >> 16) & 0xffff,
                static_cast<unsigned>(a) & 0xfff, static_cast<unsigned>(b >> 48) & 0xfff, static_cast<unsigned long long>(b & 0xffffffffffffULL));
  return text;
}

struct Latencies {
  std::vector<double> ms;
  double at(double share) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, static_cast<size_t>(share * static_cast<double>(ms.size())))];
  }
};

double since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }
}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: lanedash_load SERVER GAME BOARD [ROWS CLIENTS SECONDS VERIFIERS]\n");
    return 2;
  }
  const std::string serverBinary = argv[1], game = argv[2], board = argv[3];
  const int rows = argc > 4 ? std::atoi(argv[4]) : 1000000;
  const int clients = argc > 5 ? std::atoi(argv[5]) : 50;
  const double seconds = argc > 6 ? std::atof(argv[6]) : 20;
  const int verifiers = argc > 7 ? std::atoi(argv[7]) : 4;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int day = utcDay(std::time(nullptr));
  const char* kind = postgres(board) ? "PostgreSQL" : "SQLite";

  auto seeding = Clock::now();
  seed(board, day, rows);
  std::printf("%s: %d runs stored for %s in %.1f s\n", kind, rows, dateText(day).c_str(), since(seeding) / 1000);
  std::vector<std::string> valid;
  for (int frames : {300, 600, 900, 1200, 1800, 2400, 3600, 5400}) valid.push_back(recording(game, day, frames));
  std::vector<std::string> invalid;
  for (const std::string& r : valid) {
    invalid.push_back(std::string(r).replace(r.find("# fps: 60"), 9, "# fps: 30"));                  // another step
    invalid.push_back(r.substr(0, r.rfind("frames 3000")));                                           // no game over
    invalid.push_back(std::string(r).replace(r.find("\nframes "), 1, "\nstore MgnSv 1000\n"));      // a level no profile holds
  }
  const std::string fourMinutes = recording(game, day, 14200);

  // One client, one verifier: the whole path of a run, one after another.
  {
    ServerRun one(serverBinary, board, {"--verifiers", "1", "--player-rate", "1000000", "--address-rate", "1000000"});
    httplib::Client c("127.0.0.1", one.port());
    std::mt19937_64 random(7);
    constexpr int kRuns = 40;
    int score = 0;
    auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i) {
      Json body = {{"player", uuid(random)}, {"name", "Verify"}, {"recording", fourMinutes}};
      httplib::Result r = c.Post(("/v1/daily/" + dateText(day) + "/runs").c_str(), body.dump(), "application/json");
      if (!r || r->status != 201) std::fprintf(stderr, "a run was not accepted: %s\n", r ? r->body.c_str() : "no answer");
      score = r && r->status == 201 ? Json::parse(r->body)["score"].get<int>() : 0;
    }
    double wall = since(start) / 1000;
    std::printf("%s: one verifier, the autopilot's run of the day (score %d) sent %d times: %.1f runs verified a second (the whole path, one core)\n", kind, score,
                kRuns, kRuns / wall);
  }

  ServerRun server(serverBinary, board, {"--verifiers", std::to_string(verifiers), "--player-rate", "1000000", "--address-rate", "1000000"});
  std::mutex mutex;
  Latencies submitted, refused, read;
  std::vector<std::pair<std::string, int>> accepted;
  std::atomic<int> unexpected{0};
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  for (int t = 0; t < clients; ++t) {
    threads.emplace_back([&, t] {
      httplib::Client c("127.0.0.1", server.port());
      c.set_read_timeout(60, 0);
      std::mt19937_64 random(static_cast<uint64_t>(t) + 1);
      const std::string path = "/v1/daily/" + dateText(day) + "/runs";
      while (Clock::now() < end) {
        int pick = static_cast<int>(random() % 10);
        auto start = Clock::now();
        if (pick < 5) {
          httplib::Result r = c.Get(("/v1/daily/" + dateText(day) + "/top?limit=10").c_str());
          double ms = since(start);
          std::lock_guard<std::mutex> lock(mutex);
          read.ms.push_back(ms);
          if (!r || r->status != 200) {
            ++unexpected;
            std::fprintf(stderr, "a top-10 read: %s\n", r ? r->body.c_str() : httplib::to_string(r.error()).c_str());
          }
        } else {
          bool good = pick < 9;
          const std::vector<std::string>& pool = good ? valid : invalid;
          std::string player = uuid(random);
          Json body = {{"player", player}, {"name", "Load " + std::to_string(t)}, {"recording", pool[random() % pool.size()]}};
          httplib::Result r = c.Post(path.c_str(), body.dump(), "application/json");
          double ms = since(start);
          std::lock_guard<std::mutex> lock(mutex);
          (good ? submitted : refused).ms.push_back(ms);
          if (!r || r->status != (good ? 201 : 400)) {
            ++unexpected;
            std::fprintf(stderr, "a run: %d %s\n", r ? r->status : 0, r ? r->body.c_str() : httplib::to_string(r.error()).c_str());
          } else if (good) {
            accepted.emplace_back(player, Json::parse(r->body)["score"].get<int>());
          }
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  httplib::Client check("127.0.0.1", server.port());
  int lost = 0;
  for (const auto& [player, score] : accepted) {
    httplib::Result r = check.Get(("/v1/daily/" + dateText(day) + "/players/" + player).c_str());
    if (!r || r->status != 200 || Json::parse(r->body)["score"] != score) ++lost;
  }
  std::printf("%s, %d clients for %.0f s, %d verifiers:\n", kind, clients, seconds, verifiers);
  std::printf("  valid runs accepted      %6zu  %.1f a second, p50 %.1f ms, p99 %.1f ms\n", submitted.ms.size(), submitted.ms.size() / seconds,
              submitted.at(0.5), submitted.at(0.99));
  std::printf("  invalid runs refused     %6zu  p50 %.1f ms, p99 %.1f ms\n", refused.ms.size(), refused.at(0.5), refused.at(0.99));
  std::printf("  top-10 reads             %6zu  p50 %.1f ms, p99 %.1f ms\n", read.ms.size(), read.at(0.5), read.at(0.99));
  std::printf("  unexpected answers       %6d\n", unexpected.load());
  std::printf("  201s not read back       %6d of %zu\n", lost, accepted.size());
  return lost == 0 && unexpected == 0 ? 0 : 1;
}
