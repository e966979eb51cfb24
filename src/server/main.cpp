// lanedash-server: the daily leaderboard over HTTP. Every submitted run is played again by the
// game's own code before its score is stored.
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

#include "platform/preference_store.h"
#include "scenes/game_content.h"
#include "server/api.h"
#include "server/leaderboard_store.h"
#include "server/verifier_pool.h"

namespace {
struct ServerOptions {
  std::string listen = "127.0.0.1";
  int port = 8787;
  std::string db;  // empty: leaderboard.db beside the desktop profile
  int verifiers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int queue = 64;
  ApiRates rates;
  bool verifier = false;  // this process is one of a server's verifiers
};

// Requests wait on replays and the storage, not on the CPU: enough threads for every client of a
// busy minute to be heard at once.
constexpr int kRequestThreads = 64;
constexpr int kListenBacklog = 1024;

const char* usageText() {
  return "usage: lanedash-server [options]\n"
         "  --listen ADDRESS     the address to listen on (default 127.0.0.1)\n"
         "  --port N             the port, 0 for any free one (default 8787)\n"
         "  --db PATH|URL        a SQLite file (default $XDG_DATA_HOME/lanedash/leaderboard.db)\n"
         "                       or a PostgreSQL URL, postgresql://USER@HOST/DATABASE\n"
         "  --verifiers N        replays at once, each in a process of its own (default: the cores)\n"
         "  --queue N            runs waiting for a replay before more are refused (default 64)\n"
         "  --player-rate N      runs a player may send a minute (default 5)\n"
         "  --address-rate N     runs an address may send a minute (default 30)\n"
         "  --help               this text\n";
}

bool wholeNumber(std::string_view text, long low, long high, int& out) {
  std::string s(text);
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || errno != 0 || *end != '\0' || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

// 0 to go on; otherwise the exit code (2 for a usage error, with the usage printed).
int parse(int argc, char** argv, ServerOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(usageText(), stdout);
      return -1;
    }
    if (arg == "--verifier") {
      o.verifier = true;
      continue;
    }
    struct Numeric {
      const char* name;
      int* value;
      long low, high;
    };
    const Numeric numbers[] = {{"--port", &o.port, 0, 65535},          {"--verifiers", &o.verifiers, 1, 256},
                               {"--queue", &o.queue, 1, 100000},       {"--player-rate", &o.rates.perPlayer, 1, 1000000},
                               {"--address-rate", &o.rates.perAddress, 1, 1000000}};
    bool known = arg == "--listen" || arg == "--db";
    for (const Numeric& n : numbers) known = known || arg == n.name;
    if (!known || i + 1 >= argc) {
      std::fprintf(stderr, "lanedash-server: %s %s\n%s", known ? "a value is missing after" : "unknown option", argv[i], usageText());
      return 2;
    }
    std::string_view value = argv[++i];
    if (arg == "--listen") o.listen = value;
    if (arg == "--db") o.db = value;
    for (const Numeric& n : numbers) {
      if (arg == n.name && !wholeNumber(value, n.low, n.high, *n.value)) {
        std::fprintf(stderr, "lanedash-server: %s takes a whole number from %ld to %ld, not %s\n", n.name, n.low, n.high, argv[i]);
        return 2;
      }
    }
  }
  return 0;
}

// SIGINT and SIGTERM stop the server between requests; the other threads never see them.
void stopOnSignal(httplib::Server& server) {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  std::thread([stops, &server] {
    int caught = 0;
    sigwait(&stops, &caught);
    server.stop();
  }).detach();
}
}  // namespace

int main(int argc, char** argv) {
  ServerOptions o;
  if (int rc = parse(argc, argv, o); rc != 0) return rc < 0 ? 0 : rc;
  // A client or a verifier gone mid-write is an error of that write, not the end of the server.
  signal(SIGPIPE, SIG_IGN);
  if (o.verifier) return runVerifier(ReplayLimits{});

  GameContent content;
  std::string error;
  if (!loadGameContent({}, content, error)) {
    std::fprintf(stderr, "lanedash-server: %s\n", error.c_str());
    return 2;
  }
  std::string db = o.db.empty() ? (std::filesystem::path(defaultProfilePath()).parent_path() / "leaderboard.db").string() : o.db;
  std::unique_ptr<LeaderboardStore> store;
  try {
    store = openLeaderboardStore(db);
  } catch (const StoreUnavailable& e) {
    std::fprintf(stderr, "lanedash-server: %s\n", e.what());
    return 2;
  }
  httplib::Server server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kRequestThreads); };
  server.set_tcp_nodelay(true);
  // Debian's cpp-httplib listens with a backlog of 5: fifty players connecting at once would lose
  // connections and wait a second for their retry. The listening socket is listened on again with
  // a backlog for a busy minute once it is bound.
  int listening = -1;
  server.set_socket_options([&listening](socket_t socket) {
    httplib::default_socket_options(socket);
    listening = socket;
  });
  stopOnSignal(server);
  VerifierPool verifiers("/proc/self/exe", o.verifiers, o.queue, ReplayLimits{});
  LeaderboardApi api(*store, verifiers, content, o.rates);
  api.install(server);
  int port = o.port == 0 ? server.bind_to_any_port(o.listen) : (server.bind_to_port(o.listen, o.port) ? o.port : -1);
  if (port < 0) {
    std::fprintf(stderr, "lanedash-server: cannot listen on %s port %d: %s\n", o.listen.c_str(), o.port, std::strerror(errno));
    return 2;
  }
  ::listen(listening, kListenBacklog);
  std::printf("lanedash-server: the daily leaderboard on http://%s:%d/ (%s, %s)\n", o.listen.c_str(), port, store->kind(),
              store->kind() == std::string_view("sqlite") ? db.c_str() : "a PostgreSQL database");
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
