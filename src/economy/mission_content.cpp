// Missions file parsing and validation, and the goals' wording.
#include "economy/mission_content.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/input_text.h"

namespace {
using Json = nlohmann::json;

// Far more than a run can reach, and small enough that no sum of progress overflows.
constexpr long long kMaxGoal = 1000000;
// wholeNumber() compares with this as a long long before narrowing, so an accepted value fits an
// int.
constexpr long long kMaxReward = 1000000;

// One row serves both sides: the parser matches name, and missionText() picks text or once.
struct KindInfo {
  MissionKind kind;
  const char* name;
  const char* text;  // with %d for the goal
  const char* once;  // for a goal of 1
  bool oneRun;
};

// A new MissionKind needs a row here. Without one the parser refuses its name, and info() falls
// back to the first row, so the mission would be worded and counted as a coin mission.
constexpr KindInfo kKinds[] = {
    {MissionKind::Coins, "coins", "Collect %d coins in one run", "Collect a coin in one run", true},
    {MissionKind::Distance, "distance", "Run %d m in one run", "Run 1 m in one run", true},
    {MissionKind::Jumps, "jumps", "Jump %d times", "Jump once", false},
    {MissionKind::Rolls, "rolls", "Roll %d times", "Roll once", false},
    {MissionKind::Lanes, "lanes", "Change lane %d times", "Change lane once", false},
    {MissionKind::PowerUps, "powerups", "Take %d power-ups", "Take a power-up", false},
    {MissionKind::Diamonds, "diamonds", "Pick up %d diamonds", "Pick up a diamond", false},
    {MissionKind::Orbs, "orbs", "Use %d orbs", "Use an orb", false},
    {MissionKind::Runs, "runs", "Play %d runs", "Play a run", false},
};

const KindInfo& info(MissionKind kind) {
  for (const KindInfo& k : kKinds) {
    if (k.kind == kind) return k;
  }
  return kKinds[0];
}

// Built from the table, so the error message lists the same names the parser accepts, as "coins,
// distance, jumps" and so on.
std::string kindNames() {
  std::string names;
  for (const KindInfo& k : kKinds) names += (names.empty() ? "" : ", ") + std::string(k.name);
  return names;
}

// Writes out only on success. A goal of 25 passes, while 25.0, "25", 0 and an absent field are
// refused: a number written with a fraction is a float to the JSON library, even when the fraction
// is zero.
bool wholeNumber(const Json& j, const char* field, long long most, int& out) {
  auto v = j.find(field);
  // The order matters: v can be dereferenced only when found, and get() throws on a value that is
  // not a number.
  if (v == j.end() || !v->is_number_integer() || v->get<long long>() < 1 || v->get<long long>() > most) return false;
  out = static_cast<int>(v->get<long long>());
  return true;
}

// Checks kind, then goal, then reward, and reports the first problem after the where prefix. A
// failure can leave out partly filled, so parseMissions() keeps the mission only on true.
bool parseMission(const std::string& where, const Json& j, MissionDefinition& out, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = where + ": " + what;
    return false;
  };
  if (!j.is_object()) return fail("a mission is an object with \"kind\", \"goal\" and \"reward\"");
  auto kind = j.find("kind");
  const KindInfo* found = nullptr;
  for (const KindInfo& k : kKinds) {
    // The string test guards get(), which throws on another JSON type.
    if (kind != j.end() && kind->is_string() && kind->get<std::string>() == k.name) found = &k;
  }
  if (!found) return fail("field \"kind\" must be one of " + kindNames());
  out.kind = found->kind;
  if (!wholeNumber(j, "goal", kMaxGoal, out.goal)) return fail("field \"goal\" must be a whole number from 1 to 1000000");
  if (!wholeNumber(j, "reward", kMaxReward, out.reward)) return fail("field \"reward\" must be a whole number of gold from 1 to 1000000");
  return true;
}
}  // namespace

bool withinOneRun(MissionKind kind) { return info(kind).oneRun; }

std::string missionText(const MissionDefinition& mission) {
  const KindInfo& k = info(mission.kind);
  if (mission.goal == 1) return k.once;
  char text[64];
  // A parsed goal has at most 7 digits, so each wording in the table fits in 64 bytes.
  std::snprintf(text, sizeof text, k.text, mission.goal);
  return text;
}

bool parseMissions(const std::string& file, const std::string& text, std::vector<MissionDefinition>& out, std::string& error) {
  if (!nestingWithinBound(file, text, error)) return false;
  // With exceptions turned off, malformed text gives a discarded value instead of a throw, hence
  // the test that follows.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  auto list = root.is_object() ? root.find("missions") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array() || list->size() < 3) {
    error = file + ": field \"missions\" must be an array of at least three missions";
    return false;
  }
  // Cleared only once the array itself has passed, so earlier failures keep the caller's list. A
  // bad entry does not: an error at missions[2] returns false with the first two missions in out.
  out.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    MissionDefinition m;
    if (!parseMission(file + ": missions[" + std::to_string(i) + "]", (*list)[i], m, error)) return false;
    out.push_back(m);
  }
  return true;
}
