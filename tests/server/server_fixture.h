// The leaderboard's tests run against the real things: the lanedash-server executable on a free
// port of loopback, a SQLite file, and a PostgreSQL cluster: the one named by LANEDASH_TEST_POSTGRES
// (.ci/run starts one for the whole run), else a throwaway cluster of this test process's own. Each
// test gets a schema of its own in it. The recordings are made by the real game, headless.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <sstream>
#include <string>

#include "core/daily_date.h"
#include "server/leaderboard_store.h"
#include "server/server_process.h"

namespace leaderboard_test {
namespace fs = std::filesystem;
using Json = nlohmann::json;

inline int today() { return utcDay(std::time(nullptr)); }

// A folder of this test's own, removed with it.
struct TempFolder {
  fs::path path;
  TempFolder() {
    std::string t = (fs::temp_directory_path() / "lanedash-board-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// The cluster this process uses, started on first use when none was given.
class Postgres {
 public:
  static Postgres& instance() {
    static Postgres p;
    return p;
  }
  // A URL whose connections see only a fresh schema of their own.
  std::string freshSchema() {
    static int count = 0;
    std::string schema = "t" + std::to_string(getpid()) + "_" + std::to_string(++count);
    pqxx::connection c(url_);
    pqxx::work w(c);
    w.exec("CREATE SCHEMA " + schema);
    w.commit();
    return url_ + (url_.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
  }
  ~Postgres() {
    if (!own_.empty()) run(std::string(LANEDASH_SOURCE_DIR) + "/scripts/postgres-cluster.sh stop " + own_);
  }

 private:
  Postgres() {
    if (const char* given = std::getenv("LANEDASH_TEST_POSTGRES")) {
      url_ = given;
      return;
    }
    std::string t = (fs::temp_directory_path() / "lanedash-pg-XXXXXX").string();
    own_ = mkdtemp(t.data());
    url_ = run(std::string(LANEDASH_SOURCE_DIR) + "/scripts/postgres-cluster.sh start " + own_);
    while (!url_.empty() && url_.back() == '\n') url_.pop_back();
  }
  std::string url_;
  std::string own_;
};

enum class Backend { Sqlite, Postgres };
inline const char* backendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
}

// Where a test's board lives: a file in its folder, or a schema of its own.
inline std::string boardAt(Backend backend, const TempFolder& folder) {
  return backend == Backend::Sqlite ? (folder.path / "board.db").string() : Postgres::instance().freshSchema();
}

// lanedash-server started on a free port; stopped (or killed) with the object.
class ServerProcess : public ServerRun {
 public:
  explicit ServerProcess(const std::string& db, const std::vector<std::string>& extra = {}) : ServerRun(LANEDASH_SERVER_BINARY, db, extra) {
    EXPECT_GT(port(), 0) << "the server did not start: " << firstLine();
  }

  httplib::Client client() const {
    httplib::Client c("127.0.0.1", port());
    c.set_read_timeout(30, 0);
    return c;
  }
};

// A daily run of `day` recorded by the game itself: the autopilot plays `frames` frames, then the
// runner runs on untouched into the first obstacle.
inline std::string recordDailyRun(int day, int frames) {
  TempFolder folder;
  fs::path file = folder.path / "run.txt";
  run(std::string(LANEDASH_BINARY) + " --headless --bot --frames " + std::to_string(frames) + " --scene \"Game Play\" --run daily --date " +
      dateText(day) + " --record " + file.string() + " > /dev/null 2>&1");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str() + "frames 3000\n";
}

// The score the game's headless driver ends `recording` with.
inline int headlessScore(const std::string& recording) {
  TempFolder folder;
  fs::path file = folder.path / "run.txt";
  std::ofstream(file) << recording << "dump\n";
  std::string trace = run(std::string(LANEDASH_BINARY) + " --headless --script " + file.string() + " --trace -");
  Json dump = Json::parse(trace.substr(trace.rfind('\n', trace.size() - 2) + 1), nullptr, false);
  return dump.is_discarded() ? -1 : dump["GamePlayGUI"]["score"].get<int>();
}

inline Json body(const std::string& player, const std::string& name, const std::string& recording) {
  return {{"player", player}, {"name", name}, {"recording", recording}};
}

inline std::string runsPath(int day) { return "/v1/daily/" + dateText(day) + "/runs"; }

// A port of loopback that nothing listens on (it was free a moment ago).
inline int freePort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
  close(s);
  return ntohs(a.sin_port);
}
}  // namespace leaderboard_test
