// lanedash-server over HTTP on both back ends: runs accepted and ranked by the score the server's
// own replay reached, whatever the body claims; every refusal with its status, a JSON error and
// nothing stored; the rates per player and per address; the body's size bound; a full replay
// queue; and an accepted run still there after the server is killed with SIGKILL.
#include <thread>

#include "core/rules_version.h"
#include "server_fixture.h"

using namespace leaderboard_test;

namespace {
// The same text is sent as the body's player and asked for at the end of playerPath. The refusal
// cases below reuse kAyla with its last digit turned into g.
const std::string kAyla = "6f1c2a9e-3b7d-4e58-9a0b-1c2d3e4f5a6b";
const std::string kKaan = "0b5e6f3c-1d2e-4f5a-8b9c-0d1e2f3a4b5c";

// Recordings of today's daily run, made once per test process.
const std::string& shortRun() {
  // Recorded on the first call and then kept, because each recording starts the game as a child
  // process. The autopilot's 600 frames are followed by the untouched run that recordDailyRun
  // appends, so the text ends in a game over.
  static const std::string r = recordDailyRun(today(), 600);
  return r;
}
const std::string& longerRun() {
  // Four times the autopilot frames of shortRun(), to reach a higher score. The ranking test
  // asserts that it does before it relies on it.
  static const std::string r = recordDailyRun(today(), 2400);
  return r;
}

// Status 0 means that no response came back at all. A response that is not JSON leaves `body` as
// the parser's discarded value, and a missing Retry-After header leaves an empty string.
struct Reply {
  int status = 0;
  Json body;
  std::string retryAfter;
};

// Each test and back end gets a new object, so no test sees another's rows. `folder` has to stay
// declared before `at`, whose initializer uses it. The servers are locals of the tests, so they
// are stopped before the folder is removed.
struct Served : ::testing::TestWithParam<Backend> {
  TempFolder folder;
  std::string at = boardAt(GetParam(), folder);

  // Every request makes its own client, so several threads can post to one server at once without
  // sharing a connection.
  Reply post(ServerProcess& server, const std::string& text, const std::string& path = runsPath(today())) {
    httplib::Client c = server.client();
    httplib::Result r = c.Post(path.c_str(), text, "application/json");
    // A failed connection becomes status 0, which fails the caller's expectation instead of
    // reading a response that is not there.
    if (!r) return {};
    return {r->status, Json::parse(r->body, nullptr, false), r->get_header_value("Retry-After")};
  }
  Reply post(ServerProcess& server, const Json& body) { return post(server, body.dump()); }
  Reply get(ServerProcess& server, const std::string& path) {
    httplib::Client c = server.client();
    httplib::Result r = c.Get(path.c_str());
    if (!r) return {};
    return {r->status, Json::parse(r->body, nullptr, false), r->get_header_value("Retry-After")};
  }
  std::string playerPath(const std::string& player) { return "/v1/daily/" + dateText(today()) + "/players/" + player; }
  std::string topPath(const std::string& query = "") { return "/v1/daily/" + dateText(today()) + "/top" + query; }
};

// The recording with `from` replaced by `to` (the first time it occurs).
std::string edited(const std::string& recording, const std::string& from, const std::string& to) {
  std::string text = recording;
  // Without a match the text comes back unchanged. A case meant to be refused would then send an
  // ordinary recording, get 201 and fail, so a changed header format cannot go unnoticed.
  size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// With profile values after the header, before the first command.
std::string withStore(const std::string& recording, const std::string& lines) {
  // The cut is just after the newline that ends the header, so `lines` must end with a newline of
  // its own. Without a frames command, npos + 1 wraps to 0 and the lines land in front of the
  // whole text.
  size_t first = recording.find("\nframes ");
  return recording.substr(0, first + 1) + lines + recording.substr(first + 1);
}
}  // namespace

TEST_P(Served, AcceptsRunsAndRanksThemByTheScoresItsReplaysReach) {
  ServerProcess server(at);
  Json claiming = body(kAyla, "Ayla", shortRun());
  claiming["score"] = 999999;  // a client never sends a score: the server's replay makes it
  Reply first = post(server, claiming);
  ASSERT_EQ(first.status, 201) << first.body;
  // The expected scores come from the game playing the same recordings, not from constants, so new
  // rules do not need new numbers here.
  const int shortScore = headlessScore(shortRun()), longerScore = headlessScore(longerRun());
  // The ranks below need two different scores in this order.
  ASSERT_LT(shortScore, longerScore);
  // Comparing the whole object also catches an extra or missing field. The claimed 999999 must
  // show up nowhere.
  EXPECT_EQ(first.body, (Json{{"score", shortScore}, {"rank", 1}, {"best", true}}));

  Reply second = post(server, body(kKaan, "Şule_K-9", longerRun()));
  EXPECT_EQ(second.body, (Json{{"score", longerScore}, {"rank", 1}, {"best", true}}));
  // The answer to a worse run carries the player's standing best, not the score just replayed. Its
  // name is still taken over, which the top list below shows: Kaan's name with the longer run's
  // score.
  Reply worse = post(server, body(kKaan, "Kaan", shortRun()));
  EXPECT_EQ(worse.body, (Json{{"score", longerScore}, {"rank", 1}, {"best", false}})) << "the better run stays";

  Reply top = get(server, topPath());
  EXPECT_EQ(top.body, (Json{{"date", dateText(today())},
                            {"runs", {{{"rank", 1}, {"name", "Kaan"}, {"score", longerScore}}, {{"rank", 2}, {"name", "Ayla"}, {"score", shortScore}}}}}));
  Reply ayla = get(server, playerPath(kAyla));
  EXPECT_EQ(ayla.status, 200);
  EXPECT_EQ(ayla.body["rank"], 2);
  EXPECT_EQ(ayla.body["score"], shortScore);
  // Both players lie within the rows around rank 2, so both are listed.
  EXPECT_EQ(ayla.body["runs"].size(), 2u);
  EXPECT_EQ(get(server, topPath("?limit=1")).body["runs"].size(), 1u);
  for (const char* limit : {"?limit=0", "?limit=101", "?limit=ten", "?limit=-1"}) EXPECT_EQ(get(server, topPath(limit)).status, 400) << limit;
  Reply health = get(server, "/v1/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body["storage"], GetParam() == Backend::Sqlite ? "sqlite" : "postgresql");
}

TEST_P(Served, ARecordingEditedToClaimMoreGetsWhatItsInputsMakeOrIsRefused) {
  ServerProcess server(at);
  const std::string& run = shortRun();
  // The trailing underscore keeps this local from hiding today(), which the cases below still
  // call.
  const std::string today_ = "# date: " + dateText(today());
  const std::string version = "# version: " + std::to_string(kRulesVersion);
  struct Case {
    const char* what;
    std::string recording;
    bool accepted;
  };
  // Apart from the last, each refused case changes one thing in a recording that is otherwise
  // accepted, so its refusal can only come from that change. The first two show that neither a
  // profile nor input after the end is refused as such.
  const Case cases[] = {
      {"a profile a player could hold", withStore(run, "store MgnSv 18\nstore JtPckS 18\nstore Coins 90000\nstore ToplamOrb 3\n"), true},
      {"input after its game over", run + "key W\nframes 600\nkey D\nframes 600\n", true},
      {"a level no profile reaches", withStore(run, "store MgnSv 1000\n"), false},
      {"a level between the steps", withStore(run, "store JtPckS 9\n"), false},
      {"gold below nothing", withStore(run, "store Coins -5\n"), false},
      {"a key the game does not keep", withStore(run, "store Speed 99\n"), false},
      {"the daily run's own keys", withStore(run, "store Daily/Best 5000\n"), false},
      {"another step", edited(run, "# fps: 60", "# fps: 30"), false},
      {"blocks of its own", edited(run, today_, today_ + "\n# blocks: open.json"), false},
      {"an ordinary run", edited(run, "# run: daily\n", ""), false},
      {"another day's run", edited(run, today_, "# date: " + dateText(today() - 1)), false},
      {"an older version", edited(run, version, "# version: " + std::to_string(kRulesVersion - 1)), false},
      {"a newer version", edited(run, version, "# version: " + std::to_string(kRulesVersion + 1)), false},
      {"no version", edited(run, version + "\n", ""), false},
      {"no game over", run.substr(0, run.rfind("frames 3000")), false},
      {"a button the game does not have", edited(run, "click tapToStart", "click NoSuchButton"), false},
      {"not a script", "frames many\n", false},
  };
  int player = 0;
  for (const Case& c : cases) {
    char id[40];
    // A player of its own for each case: 1 gives an id ending in 000000000001. With a shared id,
    // the run stored by an accepted case would break the 404 check of the refused ones.
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", ++player);
    Reply r = post(server, body(id, "Tester", c.recording));
    if (c.accepted) {
      EXPECT_EQ(r.status, 201) << c.what << ": " << r.body;
      // The game plays the same edited text, profile values included, so the server must agree
      // with it about what those values change.
      EXPECT_EQ(r.body["score"], headlessScore(c.recording)) << c.what;
    } else {
      EXPECT_EQ(r.status, 400) << c.what << ": " << r.body;
      EXPECT_TRUE(r.body["error"].is_string()) << c.what;
      EXPECT_EQ(get(server, playerPath(id)).status, 404) << c.what << ": nothing is stored";
    }
  }
}

TEST_P(Served, RefusesABadRequestWithItsStatusAndStoresNothing) {
  ServerProcess server(at);
  struct Case {
    const char* what;
    std::string text;
    std::string path;
    int status;
  };
  // Everything but the name is valid, so a refusal is about the name, or about the path when the
  // name is good too.
  auto named = [](const std::string& name) { return body(kAyla, name, shortRun()).dump(); };
  const std::string runs = runsPath(today());
  // The oversized body gets its padding as a first member right after the opening brace. It stays
  // valid JSON with 33792 letters against a bound of 32768 bytes, so only its size can be at
  // fault.
  const Case cases[] = {
      {"malformed JSON", "{\"player\": ", runs, 400},
      {"not an object", "[1, 2]", runs, 400},
      {"nested past the bound", std::string(100, '[') + std::string(100, ']'), runs, 400},
      {"no player", Json{{"name", "Ayla"}, {"recording", shortRun()}}.dump(), runs, 400},
      {"a player that is no UUID", body("ayla", "Ayla", shortRun()).dump(), runs, 400},
      {"a UUID with a letter past f", body("6f1c2a9e-3b7d-4e58-9a0b-1c2d3e4f5a6g", "Ayla", shortRun()).dump(), runs, 400},
      {"a name too short", named("Al"), runs, 400},
      {"a name too long", named("Ayla Ayla Ayla Ay"), runs, 400},
      {"a name with a tab", named("Ayla\tK"), runs, 400},
      {"a name with a zero-width space", named("Ay\u200bla"), runs, 400},
      {"a name with a right-to-left mark", named("Ayla\u200f"), runs, 400},
      {"a name beginning with a space", named(" Ayla"), runs, 400},
      {"a name of another script", named("Айла"), runs, 400},
      {"a name with a symbol", named("Ayla!"), runs, 400},
      {"no recording", Json{{"player", kAyla}, {"name", "Ayla"}}.dump(), runs, 400},
      {"a recording that is no text", Json{{"player", kAyla}, {"name", "Ayla"}, {"recording", 5}}.dump(), runs, 400},
      {"a date that is no day", named("Ayla"), "/v1/daily/2026-02-30/runs", 400},
      {"a date that is no date", named("Ayla"), "/v1/daily/today/runs", 400},
      {"a date two days ahead", named("Ayla"), runsPath(today() + 2), 400},
      {"a date two days back", named("Ayla"), runsPath(today() - 2), 400},
      {"a body over 32 KiB", named("Ayla").insert(1, "\"padding\": \"" + std::string(33 * 1024, 'x') + "\", "), runs, 413},
      {"no such address", named("Ayla"), "/v1/daily/runs", 404},
  };
  for (const Case& c : cases) {
    Reply r = post(server, c.text, c.path);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
    // The type is checked first, because looking up a key in an array or a discarded value is an
    // error of its own.
    EXPECT_TRUE(r.body.is_object() && r.body["error"].is_string()) << c.what << ": " << r.body;
  }
  // One look after all the cases is enough: a run stored by any of them would be in today's list.
  EXPECT_EQ(get(server, topPath()).body["runs"], Json::array()) << "nothing is stored";
  EXPECT_EQ(get(server, playerPath("not-a-uuid")).status, 400);
  EXPECT_EQ(get(server, "/v1/daily/2026-13-01/top").status, 400);
}

TEST_P(Served, LimitsTheRunsAPlayerAndAnAddressSendAMinute) {
  // The address's limit of 4 counts the refused run too. Ayla sends three, of which one is
  // refused, and Kaan one; the next is the fifth, though only three were accepted.
  ServerProcess server(at, {"--player-rate", "2", "--address-rate", "4"});
  const std::string third = "00000000-0000-4000-8000-000000000003";
  EXPECT_EQ(post(server, body(kAyla, "Ayla", shortRun())).status, 201);
  EXPECT_EQ(post(server, body(kAyla, "Ayla", shortRun())).status, 201);
  Reply ayla = post(server, body(kAyla, "Ayla", shortRun()));
  EXPECT_EQ(ayla.status, 429) << "a player's third run of the minute";
  EXPECT_EQ(ayla.retryAfter, "60");
  EXPECT_EQ(post(server, body(kKaan, "Kaan", shortRun())).status, 201) << "another player from the same address";
  // A player who has sent nothing yet, so only the address's rate can refuse this run.
  Reply fifth = post(server, body(third, "Deniz", shortRun()));
  EXPECT_EQ(fifth.status, 429) << "the address's fifth run of the minute";
  EXPECT_TRUE(fifth.body["error"].is_string());
  EXPECT_EQ(get(server, playerPath(third)).status, 404);
}

TEST_P(Served, RefusesRunsPastAFullReplayQueueAndLosesNoneItAccepted) {
  // One replay at a time and one place to wait, so that eight runs overflow the queue. The rates
  // are raised to 100 to keep a 429 from taking the place of the 503.
  ServerProcess server(at, {"--verifiers", "1", "--queue", "1", "--player-rate", "100", "--address-rate", "100"});
  // A run paused at its start for over six minutes of frames: 40 ms to replay, while the eight
  // runs arrive; about 3 s under the sanitizers, well within the replay's bound of 10 s even on a
  // busy machine.
  const std::string longRun = edited(shortRun(), "click tapToStart\n", "click tapToStart\nframes 5\nkey Escape\nframes 24000\nclick playButton\n");
  constexpr int kClients = 8;
  // Sized before the threads start. Each thread writes only its own element and the vector never
  // grows, so no lock is needed.
  std::vector<Reply> replies(kClients);
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    // The index is captured by value because the loop goes on changing it. The rest is captured by
    // reference and outlives the threads, which are joined below.
    clients.emplace_back([&, i] {
      char id[40];
      std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", i);
      replies[static_cast<size_t>(i)] = post(server, body(id, "Runner", longRun));
    });
  }
  for (std::thread& t : clients) t.join();
  int accepted = 0, busy = 0;
  for (int i = 0; i < kClients; ++i) {
    const Reply& r = replies[static_cast<size_t>(i)];
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", i);
    if (r.status == 201) {
      ++accepted;
      EXPECT_EQ(get(server, playerPath(id)).status, 200) << "an accepted run is kept";
    } else {
      EXPECT_EQ(r.status, 503) << r.body;
      EXPECT_EQ(r.retryAfter, "10");
      EXPECT_EQ(get(server, playerPath(id)).status, 404);
      ++busy;
    }
  }
  // How many runs get in depends on timing, so only one of each outcome is required.
  EXPECT_GE(accepted, 1);
  EXPECT_GE(busy, 1);
}

TEST_P(Served, AnAcceptedRunSurvivesTheServerKilledRightAfterIts201) {
  auto server = std::make_unique<ServerProcess>(at);
  Reply r = post(*server, body(kAyla, "Ayla", shortRun()));
  ASSERT_EQ(r.status, 201);
  // SIGKILL leaves the server no chance to write anything on its way out. stop() also waits for
  // the process to end, so the next server opens the storage after the first is gone.
  server->stop(SIGKILL);
  // The new server starts before the old object is destroyed. That destructor then does nothing,
  // since stop() has already cleared its pid.
  server = std::make_unique<ServerProcess>(at);
  Reply kept = get(*server, playerPath(kAyla));
  EXPECT_EQ(kept.status, 200);
  EXPECT_EQ(kept.body["score"], r.body["score"]);
  EXPECT_EQ(kept.body["name"], "Ayla");
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, Served, ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);
