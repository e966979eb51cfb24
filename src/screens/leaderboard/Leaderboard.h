// The daily leaderboard, the game's side: the player's random id and display name in the profile,
// the kept daily best sent to the server until the server has it (tried again after a doubling
// wait when it cannot be reached, is slow or busy), and the day's board as the server last told
// it. Only with a server's address (the build's, --server, the page's ?server=) does any of it
// reach the network; without one the board says leaderboards are off and nothing is ever sent.
// A server that is down, slow or answers nonsense costs the game nothing: each request is bounded
// in time, its answer is read with care, and the board says what happened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/profile_keys.h"

class PreferenceStore;
class Runtime;
struct HttpResponse;

namespace OnlineKeys {
// The player's id: a random UUID, as four values "Online/Player/0" to "Online/Player/3".
inline constexpr std::string_view PlayerPrefix = "Online/Player/";
// The display name's UTF-8 bytes, four to a value ("Online/Name/0", ...), and their count.
inline constexpr std::string_view NameBytes = "Online/NameBytes";
inline constexpr std::string_view NamePrefix = "Online/Name/";
// 1 once the first daily run has asked for a name: it asks no more.
inline constexpr std::string_view NameAsked = "Online/NameAsked";
// The day and score of the kept daily best the server has taken, or refused.
inline constexpr std::string_view SentDay = "Online/SentDay";
inline constexpr std::string_view SentScore = "Online/SentScore";
static_assert(ProfileKeys::under(ProfileKeys::OnlinePrefix, PlayerPrefix) && ProfileKeys::under(ProfileKeys::OnlinePrefix, NameBytes) &&
                  ProfileKeys::under(ProfileKeys::OnlinePrefix, NamePrefix) && ProfileKeys::under(ProfileKeys::OnlinePrefix, NameAsked) &&
                  ProfileKeys::under(ProfileKeys::OnlinePrefix, SentDay) && ProfileKeys::under(ProfileKeys::OnlinePrefix, SentScore),
              "the leaderboard's keys are under its prefix");
}  // namespace OnlineKeys

struct BoardRow {
  int rank = 0;
  std::string name;
  int score = 0;
  bool own = false;
};

class Leaderboard {
 public:
  enum class State { Off, Asking, Shown, Offline, Slow, Garbled, Busy, Refused };

  // A request's answer comes within this, or the board says the server is slow.
  static constexpr double kTimeoutSeconds = 4;
  // The first wait before a best is sent again, and the longest.
  static constexpr double kFirstRetrySeconds = 2;
  static constexpr double kLongestRetrySeconds = 30;

  // The server's address, http:// or https://; empty: leaderboards are off.
  static std::string server;
  static bool on() { return !server.empty(); }

  // The player's id, a random UUID made on first use.
  static std::string playerId(PreferenceStore& store);
  static std::string name(const PreferenceStore& store);
  // A valid display name (core/display_name.h) only.
  static void setName(PreferenceStore& store, std::string_view name);
  // The first daily run with leaderboards on asks for a name, once.
  static bool asksForName(const PreferenceStore& store);
  static void nameAsked(PreferenceStore& store);
  // The kept daily best that the server has neither taken nor refused.
  static bool pending(const PreferenceStore& store);

  // Each frame of the menu: the pending best is sent when its try is due.
  static void update(Runtime& rt);
  // The board is shown: the pending best is tried now, and the day's board asked for.
  static void show(Runtime& rt);
  // A daily run has ended: the menu shows the board when it next opens (with leaderboards on).
  static void runEnded();
  static bool takeShowRequest();

  static State state() { return state_; }
  // The board's line for the state, for the player.
  static std::string message(const PreferenceStore& store);
  static const std::vector<BoardRow>& top() { return top_; }
  // The player's rank with the rows around it, when the player is on the board below the top.
  static const std::vector<BoardRow>& around() { return around_; }
  static int ownRank() { return ownRank_; }
  // Rises with every change of what the board shows.
  static int version() { return version_; }
  // Back to a fresh process's: nothing asked, nothing known.
  static void reset();

 private:
  static void send(Runtime& rt);
  static void sent(Runtime& rt, const HttpResponse& r, int day, int score);
  static void ask(Runtime& rt);
  static void answered(const HttpResponse& r, bool top);
  static void failed(const HttpResponse& r);
  static void retryLater(double seconds);
  static void changed(State state);

  static State state_;
  static std::string refusal_;
  static std::vector<BoardRow> top_, around_;
  static int ownRank_;
  static int version_;
  static bool sending_;
  static int asking_;  // requests of the board under way
  static double nextTry_;
  static double wait_;
  static double now_;
  static bool showAfterRun_;
};
