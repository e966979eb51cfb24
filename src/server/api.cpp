// Each handler checks what it is given in the order that costs least first (the path, the rates,
// the body), and only a run the replay accepted reaches the store.
#include "server/api.h"

#include <httplib.h>

#include <cctype>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/daily_date.h"
#include "core/display_name.h"
#include "platform/input_text.h"

namespace {
using Json = nlohmann::json;

// Every answer with a body from the handlers passes through here, so the content type is set in
// one place.
void reply(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& why) { reply(res, status, {{"error", why}}); }

// A client told to come back later is told when, too.
void refuseForNow(httplib::Response& res, int status, const std::string& why, int seconds) {
  // The wait is in whole seconds, the form the header takes. The refusals for rate give 60, those
  // for a full queue or a slow replay 10, and unreachable storage 30.
  res.set_header("Retry-After", std::to_string(seconds));
  refuse(res, status, why);
}

// Days are counted in UTC, so the server's time zone has no say in which day a run belongs to.
int today() { return utcDay(std::time(nullptr)); }

// The day of a path's date, or a 400 and false.
bool dayOf(const std::string& text, int& day, httplib::Response& res) {
  if (parseDate(text, day)) return true;
  refuse(res, 400, "the date is not a day written YYYY-MM-DD");
  return false;
}

// 8-4-4-4-12 hexadecimal digits, kept in lower case.
bool uuidOf(std::string text, std::string& uuid) {
  // `text` is a copy, lowered in place below; `uuid` is written only once every character has
  // passed, so a refusal leaves it as it was.
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // A dash must stand at the four marked positions and a hexadecimal digit at the others. The
    // casts matter: the ctype functions are undefined for a negative char.
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  }
  uuid = std::move(text);
  return true;
}

Json runsJson(const std::vector<RankedRun>& runs) {
  // Made an array outright, so that no runs comes out as [] and not as null.
  Json list = Json::array();
  for (const RankedRun& r : runs) list.push_back({{"rank", r.rank}, {"name", r.name}, {"score", r.score}});
  return list;
}

// Words for the statuses that reach the error handler without a body, such as an address that
// matches no route.
const char* statusText(int status) {
  switch (status) {
    case 400: return "the request is not one the leaderboard reads";
    case 404: return "no such address on the leaderboard";
    case 405: return "that address does not take this method";
    case 413: return "the body is larger than 32 KiB";
    default: return "the leaderboard could not answer";
  }
}
}  // namespace

// The store, the verifiers and the content are held by reference and must outlive this object.
LeaderboardApi::LeaderboardApi(LeaderboardStore& store, VerifierPool& verifiers, const GameContent& content, ApiRates rates)
    : store_(store), verifiers_(verifiers), content_(content), players_(rates.perPlayer), addresses_(rates.perAddress) {}

// The routes capture `this`, so the object must stay in place for as long as the server answers
// requests.
void LeaderboardApi::install(httplib::Server& server) {
  server.set_payload_max_length(kMaxBodyBytes);
  // Any page may read the board and send runs: nothing rides on cookies.
  server.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
  // A browser asks this before it posts JSON from another site's page; the answer may be kept for
  // 86400 seconds, one day.
  server.Options(".*", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Access-Control-Allow-Methods", "GET, POST");
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
    res.set_header("Access-Control-Max-Age", "86400");
    res.status = 204;
  });
  // Each group takes one path segment whatever it holds; the handler checks it, so a bad date is a
  // 400 and not a 404.
  server.Post(R"(/v1/daily/([^/]+)/runs)", [this](const httplib::Request& req, httplib::Response& res) { submit(req, res); });
  server.Get(R"(/v1/daily/([^/]+)/top)", [this](const httplib::Request& req, httplib::Response& res) { top(req, res); });
  server.Get(R"(/v1/daily/([^/]+)/players/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) { player(req, res); });
  server.Get("/v1/health", [this](const httplib::Request& req, httplib::Response& res) { health(req, res); });
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // This also runs after the handlers' own refusals; the test for an empty body keeps their more
    // exact message.
    if (res.body.empty()) refuse(res, res.status, statusText(res.status));
  });
  // Handlers let the store's exceptions through to here. StoreUnavailable is caught first because
  // it is itself a std::exception and would otherwise become a 500. The details go to stderr, and
  // the client gets a general message.
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const StoreUnavailable& e) {
      std::fprintf(stderr, "lanedash-server: %s\n", e.what());
      refuseForNow(res, 503, "the leaderboard's storage cannot be reached", 30);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "lanedash-server: %s\n", e.what());
      refuse(res, 500, "the leaderboard could not answer");
    }
  });
}

void LeaderboardApi::submit(const httplib::Request& req, httplib::Response& res) {
  int day = 0;
  if (!dayOf(req.matches[1], day, res)) return;
  // With today as day 20000, days 19999 to 20001 pass, so a run finished just before midnight UTC
  // can still be sent after it.
  if (std::abs(day - today()) > 1) return refuse(res, 400, "the date is more than a day from the server's, " + dateText(today()));
  if (!addresses_.take(req.remote_addr)) return refuseForNow(res, 429, "too many runs sent from this address: wait a minute", 60);
  std::string error;
  // The nesting is checked before the parser sees the text. The last argument turns exceptions
  // off: bad JSON gives a discarded value, which fails the object test below just as the null
  // does.
  Json body = nestingWithinBound("the body", req.body, error) ? Json::parse(req.body, nullptr, false) : Json();
  if (!body.is_object()) return refuse(res, 400, "the body is not a JSON object");
  std::string player;
  // A missing field and one that is not a string both read as empty, which the checks below turn
  // into a 400. `contains` comes first because [] would add a missing key to the body.
  auto field = [&](const char* name) { return body.contains(name) && body[name].is_string() ? body[name].get<std::string>() : std::string(); };
  if (!uuidOf(field("player"), player)) return refuse(res, 400, "\"player\" is not a UUID");
  std::string name = field("name");
  if (std::string why = displayNameProblem(name); !why.empty()) return refuse(res, 400, "\"name\": " + why);
  std::string recording = field("recording");
  if (recording.empty()) return refuse(res, 400, "\"recording\" is not the text of a recording");
  // Keyed by the lowered UUID, so one player written in two cases shares one allowance.
  if (!players_.take(player)) return refuseForNow(res, 429, "too many runs sent by this player: wait a minute", 60);
  // What the recording says of itself is checked here; only what its replay shows waits in the queue.
  if (std::string why = recordingProblem(recording, day, content_, ReplayLimits{}); !why.empty()) return refuse(res, 400, why);

  std::optional<std::future<Verdict>> queued = verifiers_.submit(recording, day);
  if (!queued) return refuseForNow(res, 503, "the server has too many runs to replay: try again soon", 10);
  // Holds this request's thread until a verifier has given its verdict.
  Verdict v = queued->get();
  // Too slow is a 503 worth trying again; a refused run is a 400, since sending it again would not
  // help.
  if (v.outcome == Verdict::Outcome::TooSlow) return refuseForNow(res, 503, v.reason, 10);
  if (v.outcome == Verdict::Outcome::Refused) return refuse(res, 400, v.reason);
  // The score stored is the one the replay reached; no score is read from the body.
  Submitted s = store_.submit(day, player, name, v.score, recording);
  // The score is the player's best of the day: after a 900, a run of 700 answers 900 with best
  // false, still as a 201.
  reply(res, 201, {{"score", s.score}, {"rank", s.rank}, {"best", s.best}});
}

void LeaderboardApi::top(const httplib::Request& req, httplib::Response& res) {
  int day = 0;
  if (!dayOf(req.matches[1], day, res)) return;
  int limit = 10;
  if (req.has_param("limit")) {
    std::string text = req.get_param_value("limit");
    // At most three digits keeps std::stoi from overflowing, and digits alone rule out signs and
    // spaces. "007" reads as 7; "1000" and "+5" become 0, which the range check refuses.
    bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
    limit = digits ? std::stoi(text) : 0;
    // The message spells out the bound, so it has to change along with kMaxTop.
    if (limit < 1 || limit > kMaxTop) return refuse(res, 400, "limit is a whole number from 1 to 100");
  }
  reply(res, 200, {{"date", dateText(day)}, {"runs", runsJson(store_.top(day, limit))}});
}

void LeaderboardApi::player(const httplib::Request& req, httplib::Response& res) {
  int day = 0;
  if (!dayOf(req.matches[1], day, res)) return;
  std::string player;
  // Lowered as in submit, so the lookup uses the same form the run was stored under.
  if (!uuidOf(req.matches[2], player)) return refuse(res, 400, "the player is not a UUID");
  std::optional<Standing> s = store_.standing(day, player);
  if (!s) return refuse(res, 404, "the player has no run on " + dateText(day));
  // `runs` includes the player's own row among its neighbours, besides the fields that give it
  // apart.
  reply(res, 200, {{"date", dateText(day)}, {"rank", s->own.rank}, {"name", s->own.name}, {"score", s->own.score}, {"runs", runsJson(s->around)}});
}

void LeaderboardApi::health(const httplib::Request&, httplib::Response& res) {
  // Throws when the storage cannot be reached, which the exception handler answers with a 503;
  // "ok" is sent only after it returns.
  store_.check();
  reply(res, 200, {{"status", "ok"}, {"storage", store_.kind()}, {"date", dateText(today())}});
}
