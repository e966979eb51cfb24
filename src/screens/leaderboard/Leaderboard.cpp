// The requests go through the runtime's network (platform/http.h); their answers come in a later
// frame, and every field of an answer is checked before it is used, so no answer can stop the game.
#include "screens/leaderboard/Leaderboard.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "core/daily_date.h"
#include "core/display_name.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "screens/daily/DailyRun.h"

// Sends the player's kept daily run to a server and fetches the top rows and the player's own
// standing for display. update() posts the run when one is pending, a name is set and the retry
// time has come; sent() marks it as delivered and then asks for the board. ask() starts two
// requests whose answers may come in either order, and answered() merges them. All state is static
// and shared, and changes to what is shown raise version_. Failures become a State that message()
// puts into words.
std::string Leaderboard::server;
Leaderboard::State Leaderboard::state_ = Leaderboard::State::Off;
std::string Leaderboard::refusal_;
std::vector<BoardRow> Leaderboard::top_;
std::vector<BoardRow> Leaderboard::around_;
int Leaderboard::ownRank_ = 0;
int Leaderboard::version_ = 0;
bool Leaderboard::sending_ = false;
// Board requests still unanswered, at most two; a new pair starts only when this is 0.
int Leaderboard::asking_ = 0;
double Leaderboard::nextTry_ = 0;
double Leaderboard::wait_ = Leaderboard::kFirstRetrySeconds;
// The time as of the last update() or show(). The answer handlers count their retry delay from it.
double Leaderboard::now_ = 0;
bool Leaderboard::showAfterRun_ = false;

namespace {
using Json = nlohmann::json;

std::string keyOf(std::string_view prefix, int i) { return std::string(prefix) + std::to_string(i); }

// Bytes kept four to a value, lowest first, as the daily run keeps its recording.
void keepBytes(PreferenceStore& store, std::string_view count, std::string_view prefix, std::string_view bytes) {
  // One transaction for the pieces and their count, so that they are kept together.
  PreferenceStore::Transaction all(store);
  int size = static_cast<int>(bytes.size());
  for (int i = 0; i * 4 < size; ++i) {
    uint32_t packed = 0;
    // "Ada" (0x41, 0x64, 0x61) becomes the single value 0x00616441 with a count of 3.
    for (int b = 0; b < 4 && i * 4 + b < size; ++b) packed |= uint32_t{static_cast<unsigned char>(bytes[static_cast<size_t>(i * 4 + b)])} << (8 * b);
    store.setInt(keyOf(prefix, i), static_cast<int>(packed));
  }
  // Pieces left over from a longer earlier value stay in the store but are not read, since the
  // count sets where reading ends.
  store.setInt(count, size);
}

std::string keptBytes(const PreferenceStore& store, std::string_view count, std::string_view prefix, int most) {
  int size = store.getInt(count);
  // A stored count is checked before it sizes the buffer; zero, negative or too large reads as
  // nothing kept.
  if (size <= 0 || size > most) return {};
  std::string bytes(static_cast<size_t>(size), '\0');
  for (int i = 0; i * 4 < size; ++i) {
    auto packed = static_cast<uint32_t>(store.getInt(keyOf(prefix, i)));
    for (int b = 0; b < 4 && i * 4 + b < size; ++b) bytes[static_cast<size_t>(i * 4 + b)] = static_cast<char>((packed >> (8 * b)) & 0xff);
  }
  return bytes;
}

// A field of an answer, when it is there and of its kind; no answer can make these throw.
bool integer(const Json& j, const char* name, int& out) {
  if (!j.is_object() || !j.contains(name) || !j[name].is_number_integer()) return false;
  // Read wide and then checked, so 4294967296 is refused rather than cut down to 0.
  int64_t v = j[name].get<int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool text(const Json& j, const char* name, std::string& out) {
  if (!j.is_object() || !j.contains(name) || !j[name].is_string()) return false;
  out = j[name].get<std::string>();
  return true;
}

// The rows of a "runs" list; false when any is not a row.
bool rowsOf(const Json& j, std::vector<BoardRow>& rows) {
  // A bad row can leave the list half filled, so callers pass a local list and take it over only
  // on true.
  if (!j.is_object() || !j.contains("runs") || !j["runs"].is_array()) return false;
  rows.clear();
  for (const Json& r : j["runs"]) {
    BoardRow row;
    if (!integer(r, "rank", row.rank) || !text(r, "name", row.name) || !integer(r, "score", row.score)) return false;
    rows.push_back(std::move(row));
  }
  return true;
}

std::string dayUrl(int day) {
  std::string base = Leaderboard::server;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/v1/daily/" + dateText(day);
}
}  // namespace

std::string Leaderboard::playerId(PreferenceStore& store) {
  bool made = true;
  // One missing part is enough to make a whole new id; otherwise the stored one is used again, so
  // the player stays the same across runs.
  for (int i = 0; i < 4; ++i) made = made && store.hasKey(keyOf(OnlineKeys::PlayerPrefix, i));
  if (!made) {
    // From the platform's own source of randomness, never the game's seeded generator: the id
    // says nothing of the device, and making it changes no run.
    std::random_device device;
    PreferenceStore::Transaction all(store);
    for (int i = 0; i < 4; ++i) {
      uint32_t part = device();
      if (i == 1) part = (part & 0xffff0fffu) | 0x00004000u;  // version 4
      if (i == 2) part = (part & 0x3fffffffu) | 0x80000000u;  // the RFC's variant
      store.setInt(keyOf(OnlineKeys::PlayerPrefix, i), static_cast<int>(part));
    }
  }
  uint32_t p[4];
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint32_t>(store.getInt(keyOf(OnlineKeys::PlayerPrefix, i)));
  char id[40];
  // The middle values are split into halves: a p[1] of 0x12344abc prints as 1234-4abc. The text is
  // 36 characters long, which fits the buffer with its terminator.
  std::snprintf(id, sizeof id, "%08x-%04x-%04x-%04x-%04x%08x", p[0], p[1] >> 16, p[1] & 0xffff, p[2] >> 16, p[2] & 0xffff, p[3]);
  return id;
}

std::string Leaderboard::name(const PreferenceStore& store) {
  std::string name = keptBytes(store, OnlineKeys::NameBytes, OnlineKeys::NamePrefix, kMaxNameCharacters * 2);
  // The stored name has to pass the same check as a new one; an empty result means no usable name,
  // which holds back sending.
  return displayNameProblem(name).empty() ? name : std::string();
}

void Leaderboard::setName(PreferenceStore& store, std::string_view name) {
  if (!displayNameProblem(name).empty()) return;
  keepBytes(store, OnlineKeys::NameBytes, OnlineKeys::NamePrefix, name);
  ++version_;
}

bool Leaderboard::asksForName(const PreferenceStore& store) {
  return on() && name(store).empty() && store.getInt(OnlineKeys::NameAsked) == 0;
}

void Leaderboard::nameAsked(PreferenceStore& store) { store.setInt(OnlineKeys::NameAsked, 1); }

bool Leaderboard::pending(const PreferenceStore& store) {
  int day = 0, score = 0;
  if (!DailyRun::kept(store, day, score) || DailyRun::keptRecording(store).empty()) return false;
  // Both day and score must match what was last marked. After 120 was sent, a kept best of 150 on
  // the same day is pending again.
  return store.getInt(OnlineKeys::SentDay) != day || store.getInt(OnlineKeys::SentScore) != score;
}

void Leaderboard::update(Runtime& rt) {
  now_ = rt.time().unscaledTime;
  if (!on()) return changed(State::Off);
  // sending_ keeps this to one post at a time, although update() may find the same run pending
  // frame after frame.
  if (!sending_ && now_ >= nextTry_ && pending(rt.store()) && !name(rt.store()).empty()) send(rt);
}

void Leaderboard::show(Runtime& rt) {
  now_ = rt.time().unscaledTime;
  if (!on()) return changed(State::Off);
  // Opening the board drops any remaining retry delay. If update() then starts a post, the board
  // is asked for from sent(), so that it can include the new run; otherwise it is asked for at
  // once.
  nextTry_ = now_;
  update(rt);
  if (!sending_) ask(rt);
}

void Leaderboard::runEnded() { showAfterRun_ = on(); }

bool Leaderboard::takeShowRequest() {
  // Reading the request clears it, so one ended run opens the board once.
  bool asked = showAfterRun_;
  showAfterRun_ = false;
  return asked;
}

void Leaderboard::changed(State state) {
  if (state == state_) return;
  state_ = state;
  ++version_;
}

void Leaderboard::retryLater(double seconds) {
  nextTry_ = now_ + seconds;
  // Doubled only after nextTry_ is set, so the current delay is used first and the longer one
  // applies to the next failure, up to the limit.
  wait_ = std::min(wait_ * 2, kLongestRetrySeconds);
}

void Leaderboard::send(Runtime& rt) {
  PreferenceStore& store = rt.store();
  int day = 0, score = 0;
  DailyRun::kept(store, day, score);
  Json body = {{"player", playerId(store)}, {"name", name(store)}, {"recording", DailyRun::keptRecording(store)}};
  HttpRequest post{HttpRequest::Method::Post, dayUrl(day) + "/runs", body.dump(), kTimeoutSeconds};
  Runtime* runtime = &rt;
  // The day and score travel with the request. If a better run is kept before the answer comes,
  // only the sent one is marked and the better one stays pending. The runtime is held by pointer
  // and must outlive the request.
  sending_ = rt.http().send(post, [runtime, day, score](const HttpResponse& r) { sent(*runtime, r, day, score); });
  if (!sending_) {
    changed(State::Offline);
    retryLater(wait_);
  }
}

void Leaderboard::sent(Runtime& rt, const HttpResponse& r, int day, int score) {
  sending_ = false;
  // With exceptions turned off, a body that is not JSON gives a discarded value, which integer()
  // and text() turn down like a missing field.
  Json answer = Json::parse(r.body, nullptr, false);
  int rank = 0;
  bool taken = r.status == 201 && integer(answer, "rank", rank);
  std::string why;
  bool refused = r.status == 400 && text(answer, "error", why);
  // Only a 201 with a rank or a 400 with a reason settles the run. Anything else leaves it pending
  // for a later try.
  if (!taken && !refused) {
    failed(r);
    retryLater(wait_);
    return;
  }
  // A replay plays on a copy of the profile: what the server has is marked on the player's own.
  if (!DailyRun::replaying()) {
    // A refused run is marked too; otherwise the same recording would be posted again and again.
    PreferenceStore::Transaction both(rt.store());
    rt.store().setInt(OnlineKeys::SentDay, day);
    rt.store().setInt(OnlineKeys::SentScore, score);
  }
  wait_ = kFirstRetrySeconds;
  if (refused) {
    refusal_ = why;
    return changed(State::Refused);
  }
  ownRank_ = rank;
  ask(rt);
}

// The top ten and the player's standing, both for today's board.
void Leaderboard::ask(Runtime& rt) {
  if (asking_ > 0) return;
  changed(State::Asking);
  // Today's board, which need not be the day of the run just sent: an older kept run is posted to
  // its own day.
  std::string url = dayUrl(DailyRun::today);
  HttpRequest top{HttpRequest::Method::Get, url + "/top?limit=10", {}, kTimeoutSeconds};
  HttpRequest own{HttpRequest::Method::Get, url + "/players/" + playerId(rt.store()), {}, kTimeoutSeconds};
  for (bool isTop : {true, false}) {
    if (rt.http().send(isTop ? top : own, [isTop](const HttpResponse& r) { answered(r, isTop); })) {
      // Counted once the request is accepted. Answers come in a later frame, so the matching
      // decrement cannot run first.
      ++asking_;
    } else {
      changed(State::Offline);
    }
  }
}

void Leaderboard::answered(const HttpResponse& r, bool isTop) {
  --asking_;
  Json answer = Json::parse(r.body, nullptr, false);
  std::vector<BoardRow> rows;
  if (isTop && r.status == 200 && rowsOf(answer, rows)) {
    top_ = std::move(rows);
  } else if (!isTop && r.status == 200 && rowsOf(answer, rows) && integer(answer, "rank", ownRank_)) {
    around_ = std::move(rows);
  } else if (!isTop && r.status == 404) {
    // A 404 for the player is an ordinary answer: no run on this board, so no rank and no
    // neighbours.
    around_.clear();
    ownRank_ = 0;
  } else {
    return failed(r);
  }
  // Both lists are marked again after either answer, because the player's rank may arrive after
  // the top rows.
  for (BoardRow& row : top_) row.own = row.rank == ownRank_;
  for (BoardRow& row : around_) row.own = row.rank == ownRank_;
  // The rows around the player that the top already shows are shown once.
  int lastTop = top_.empty() ? 0 : top_.back().rank;
  // With a top ending at rank 10, neighbours 8 to 12 shrink to 11 and 12. An empty top gives 0 and
  // drops no positive rank.
  std::erase_if(around_, [lastTop](const BoardRow& row) { return row.rank <= lastTop; });
  ++version_;
  // Shown follows only from Asking, so when one of the two requests has failed, the other's
  // success does not hide it.
  if (asking_ == 0 && state_ == State::Asking) changed(State::Shown);
}

void Leaderboard::failed(const HttpResponse& r) {
  // Status 0 is treated as no answer at all, and the error text separates a timeout from being
  // offline.
  if (r.status == 0) return changed(r.error == "timed out" ? State::Slow : State::Offline);
  // 429 and the 5xx codes ask for patience; what is left, including a 200 with unusable fields,
  // counts as garbled.
  changed(r.status == 429 || r.status >= 500 ? State::Busy : State::Garbled);
}

std::string Leaderboard::message(const PreferenceStore& store) {
  // Worked out from the store on each call, so the same failure reads differently while a run
  // still waits to be sent.
  bool waiting = pending(store);
  switch (state_) {
    case State::Off: return "Leaderboards are off";
    case State::Asking: return "Asking the leaderboard...";
    case State::Shown:
      if (waiting) return name(store).empty() ? "Choose a name in Settings to put your best on the board" : "Sending your best...";
      return ownRank_ > 0 ? "You are number " + std::to_string(ownRank_) + " today" : "No run of yours on today's board yet";
    case State::Offline:
      return waiting ? "Offline: your best will be sent when you are back online" : "Offline: the leaderboard cannot be reached";
    case State::Slow: return waiting ? "The leaderboard is slow: your best will be sent soon" : "The leaderboard did not answer in time";
    case State::Garbled: return "The leaderboard's answer made no sense";
    case State::Busy: return waiting ? "The leaderboard is busy: your best will be sent soon" : "The leaderboard is busy";
    case State::Refused: return "The leaderboard did not take your best: " + refusal_;
  }
  return {};
}

void Leaderboard::reset() {
  state_ = State::Off;
  refusal_.clear();
  top_.clear();
  around_.clear();
  ownRank_ = 0;
  // Raised rather than set back to 0, so a reader comparing versions sees the reset as a change.
  ++version_;
  sending_ = false;
  asking_ = 0;
  nextTry_ = 0;
  wait_ = kFirstRetrySeconds;
  showAfterRun_ = false;
}
