// The game and the daily leaderboard, in process against a real lanedash-server on loopback: a
// daily best sent with its recording and ranked by the server's own replay; a server that is down
// until it comes up, slow, busy or answering nonsense, which only ever changes the board's line;
// no server, no request and no board; and the name asked once before the first daily run.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "app/daily_recording.h"
#include "frontend/glfw/host.h"
#include "game_fixture.h"
#include "platform/preference_store.h"
#include "screens/daily/DailyRun.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/leaderboard/LeaderboardPanel.h"
#include "screens/leaderboard/NameEntry.h"
#include "server/server_fixture.h"

using namespace leaderboard_test;

namespace {
struct Online : GameFixture {
  Online() {
    DailyRun::today = today();
    DailyRun::recorder = &recorder;
  }
  ~Online() override {
    if (DailyRun::active()) rt.openScene("MenuScene");
    DailyRun::recorder = nullptr;
    rt.http().setTransport(nullptr);
  }
  // The game talks to `url` from now on, through the desktop's own HTTP client.
  void connect(const std::string& url) {
    Leaderboard::server = url;
    network = host::httpTransport(rt.http());
    rt.http().setTransport(network.get());
  }
  // Frames, with the wall clock running between them for answers to come, until `done` holds;
  // then one more, for the screen to show it.
  bool until(const std::function<bool()>& done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    frames(1);
    return true;
  }
  LeaderboardPanel& board() { return *any("Leaderboard")->get<LeaderboardPanel>(); }
  // The board's line, read as one: a long one is broken in two to fit an upright screen.
  std::string status() {
    std::string line = text("LeaderboardStatus");
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
  }
  bool boardShown() { return Leaderboard::state() == Leaderboard::State::Shown; }

  ScriptRunRecorder recorder{Options{}};
  std::unique_ptr<HttpTransport> network;
};

Json standing(ServerProcess& server, const std::string& player) {
  httplib::Result r = server.client().Get(("/v1/daily/" + dateText(today()) + "/players/" + player).c_str());
  return r && r->status == 200 ? Json::parse(r->body) : Json();
}

// A server that answers every request the same way, after a while.
struct Misbehaving {
  Misbehaving(int status, std::string body, std::chrono::milliseconds delay) {
    server.Get(".*", [=](const httplib::Request&, httplib::Response& res) { answer(res, status, body, delay); });
    server.Post(".*", [=](const httplib::Request&, httplib::Response& res) { answer(res, status, body, delay); });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~Misbehaving() {
    server.stop();
    thread.join();
  }
  static void answer(httplib::Response& res, int status, const std::string& body, std::chrono::milliseconds delay) {
    std::this_thread::sleep_for(delay);
    res.status = status;
    res.set_content(body, "application/json");
  }
  httplib::Server server;
  int port = 0;
  std::thread thread;
};
}  // namespace

TEST_F(Online, ADailyBestIsSentWithItsRecordingAndRankedByTheServersReplay) {
  TempFolder folder;
  ServerProcess server((folder.path / "board.db").string());
  connect(server.url());
  Leaderboard::setName(store, "Ayla");
  open("MenuScene");
  int score = playDaily();
  ASSERT_GT(score, 0);
  EXPECT_EQ(DailyRun::keptRecording(store).find("Online/"), std::string::npos) << "the player's id stays out of the recording";
  // The menu opens on the board after a daily run, and the best goes out.
  EXPECT_TRUE(any("LeaderboardPanel")->activeSelf());
  ASSERT_TRUE(until([&] { return boardShown() && !Leaderboard::pending(store); })) << status();
  EXPECT_EQ(status(), "You are number 1 today");
  EXPECT_EQ(text("LeaderboardTop0Rank"), "1.");
  EXPECT_EQ(text("LeaderboardTop0Name"), "Ayla");
  EXPECT_EQ(text("LeaderboardTop0Score"), std::to_string(score));
  EXPECT_TRUE(any("LeaderboardTopVerified")->activeInHierarchy());
  EXPECT_EQ(text("LeaderboardTopVerified"), "Verified");
  Json kept = standing(server, Leaderboard::playerId(store));
  EXPECT_EQ(kept["score"], score) << "the server's replay reached the run's own score";
  EXPECT_EQ(kept["name"], "Ayla");
  // The same best is not sent again.
  EXPECT_EQ(store.getInt(OnlineKeys::SentScore), score);
}

TEST_F(Online, WithTheServerDownTheBestWaitsAndGoesOutOnceTheServerIsUp) {
  TempFolder folder;
  int port = freePort();
  connect("http://127.0.0.1:" + std::to_string(port));
  Leaderboard::setName(store, "Kaan");
  open("MenuScene");
  playDaily();
  ASSERT_TRUE(until([&] { return Leaderboard::state() == Leaderboard::State::Offline; })) << status();
  EXPECT_EQ(status(), "Offline: your best will be sent when you are back online");
  EXPECT_TRUE(Leaderboard::pending(store));
  frames(60 * 5);
  EXPECT_TRUE(Leaderboard::pending(store)) << "still down, tried again and again";
  ServerProcess server((folder.path / "board.db").string(), {"--port", std::to_string(port)});
  ASSERT_TRUE(until([&] { return !Leaderboard::pending(store) && boardShown(); }, 20)) << status();
  EXPECT_EQ(Leaderboard::ownRank(), 1);
  EXPECT_EQ(standing(server, Leaderboard::playerId(store))["name"], "Kaan");
}

TEST_F(Online, ASlowBusyOrGarbledServerOnlyChangesTheBoardsLine) {
  using std::chrono::milliseconds;
  struct Case {
    const char* what;
    int status;
    const char* body;
    milliseconds delay;
    Leaderboard::State state;
    const char* line;
  };
  const Case cases[] = {
      {"slow", 201, R"({"score": 1, "rank": 1, "best": true})", milliseconds(4500), Leaderboard::State::Slow,
       "The leaderboard is slow: your best will be sent soon"},
      {"busy", 503, R"({"error": "busy"})", milliseconds(0), Leaderboard::State::Busy, "The leaderboard is busy: your best will be sent soon"},
      {"not JSON", 200, "<html>a login page</html>", milliseconds(0), Leaderboard::State::Garbled, "The leaderboard's answer made no sense"},
      {"JSON of the wrong shape", 201, R"({"rank": "first", "runs": {"x": [1]}})", milliseconds(0), Leaderboard::State::Garbled,
       "The leaderboard's answer made no sense"},
  };
  Leaderboard::setName(store, "Mert");
  open("MenuScene");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Misbehaving server(c.status, c.body, c.delay);
    // The last case's answer, come late, is delivered before the board starts afresh.
    rt.http().setTransport(nullptr);
    network.reset();
    frames(1);
    Leaderboard::reset();
    connect("http://127.0.0.1:" + std::to_string(server.port));
    int day = 0, best = 0;
    if (!DailyRun::kept(store, day, best)) playDaily();
    board().Open();
    int before = rt.time().frameCount;
    ASSERT_TRUE(until([&] { return Leaderboard::state() == c.state; })) << status();
    EXPECT_EQ(status(), c.line);
    EXPECT_TRUE(Leaderboard::pending(store));
    EXPECT_GT(rt.time().frameCount - before, c.delay.count() > 0 ? 60 : 0) << "the game stepped on while it waited";
    board().Close();
  }
}

TEST_F(Online, WithoutAServerNothingIsSentAndTheMenuHasNoBoard) {
  open("MenuScene");
  tap("DailyButton");
  frames(2);
  EXPECT_EQ(rt.sceneName(), "Game Play") << "no name is asked for";
  rt.openScene("MenuScene");
  playDaily();
  frames(2);
  EXPECT_FALSE(rt.find("LeaderboardPanel")) << "the board does not open by itself";
  EXPECT_FALSE(any("LeaderboardButton")) << "no star for a board there is none of";
  EXPECT_FALSE(rt.http().connected());
  EXPECT_FALSE(rt.find("SettingsNameButton")) << "the settings have no name's row";
}

TEST_F(Online, TheFirstDailyRunAsksForANameOnceAndTheSettingsChangeIt) {
  connect("http://127.0.0.1:" + std::to_string(freePort()));
  open("MenuScene");
  tap("DailyButton");
  ASSERT_TRUE(any("NamePanel")->activeSelf());
  EXPECT_EQ(rt.sceneName(), "MenuScene");
  EXPECT_TRUE(rt.input().textEntry());
  struct Typing {
    std::vector<std::string> typed;  // each a frame's keys and text, in order; '\b' is Backspace
    const char* field;
    const char* hint;  // after OK, when the name is refused
  };
  const Typing typings[] = {
      {{"Al"}, "Al_", "A name is 3 to 16 characters long."},
      {{"\b\b Ş", "ule!\t", "_Kx\b"}, "Şule_K_", nullptr},
  };
  for (const Typing& t : typings) {
    for (const std::string& frame : t.typed) {
      for (size_t i = 0; i < frame.size();) {
        size_t mark = std::min(frame.find('\b', i), frame.size());
        if (mark > i) rt.input().type(frame.substr(i, mark - i));
        if (mark < frame.size()) rt.input().pressKey(Key::Backspace);
        i = mark + 1;
      }
      frames(1);
    }
    EXPECT_EQ(text("NameField"), t.field);
    tap("NameKeepButton");
    if (t.hint) {
      EXPECT_EQ(text("NameHint"), t.hint);
    }
  }
  frames(2);
  EXPECT_EQ(Leaderboard::name(store), "Şule_K");
  EXPECT_EQ(rt.sceneName(), "Game Play") << "the daily run goes on once the name is kept";
  EXPECT_FALSE(rt.input().textEntry());
  rt.openScene("MenuScene");
  tap("DailyButton");
  frames(2);
  EXPECT_EQ(rt.sceneName(), "Game Play") << "asked once";
  rt.openScene("MenuScene");
  frames(1);
  tap("SettingsButton");
  for (int page = 0; page < 5 && !shown("SettingsNameButton"); ++page) tap("SettingsNextButton");
  EXPECT_EQ(text("SettingsNameButton"), "Şule_K");
  tap("SettingsNameButton");
  for (int i = 0; i < 6; ++i) {
    rt.input().pressKey(Key::Backspace);
    frames(1);
  }
  rt.input().type("Deniz 7");
  frames(1);
  rt.input().pressKey(Key::Enter);
  frames(1);
  EXPECT_EQ(Leaderboard::name(store), "Deniz 7");
  EXPECT_EQ(text("SettingsNameButton"), "Deniz 7");
}

TEST_F(Online, NotNowOnTheFirstAskLeavesNoNameAndAsksNoMore) {
  connect("http://127.0.0.1:" + std::to_string(freePort()));
  open("MenuScene");
  tap("DailyButton");
  tap("NameLaterButton");
  frames(2);
  EXPECT_EQ(rt.sceneName(), "Game Play");
  EXPECT_EQ(Leaderboard::name(store), "");
  EXPECT_EQ(store.getInt(OnlineKeys::NameAsked), 1);
  EXPECT_FALSE(Leaderboard::asksForName(store));
}

// The player's id is a random version-4 UUID made once per profile, from the platform's randomness:
// two fresh profiles on one machine get two ids.
TEST(PlayerId, IsARandomUuidMadeOncePerProfile) {
  MemoryStore first, second;
  std::string id = Leaderboard::playerId(first);
  EXPECT_EQ(Leaderboard::playerId(first), id) << "kept in the profile";
  EXPECT_NE(Leaderboard::playerId(second), id);
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4') << id;
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
}
