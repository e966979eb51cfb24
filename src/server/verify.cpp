// The replay runs on the game's fixed step in a runtime of its own; the run stops at its first game
// over, whatever the recording holds after it.
#include "server/verify.h"

#include <chrono>

#include "app/headless_driver.h"
#include "app/options.h"
#include "app/script.h"
#include "core/Game.h"
#include "core/daily_date.h"
#include "core/profile_keys.h"
#include "economy/Missions.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"
#include "screens/daily/DailyRun.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/settings/Settings.h"

namespace {
// The game's own step: a recording of another would play other physics.
constexpr int kRulesFps = 60;

Verdict refused(std::string why) {
  Verdict v;
  v.reason = std::move(why);
  return v;
}

// What is wrong with the recording's version: a recording the server takes names the version of
// the rules it was played by, and it is this game's.
std::string versionProblem(const Script& script) {
  for (const ScriptHeaderField& f : script.header) {
    if (f.key != "version") continue;
    VersionMatch match = matchVersion(f.value);
    return match == VersionMatch::Same ? std::string() : "the recording was " + versionRefusal(match, f.value);
  }
  return "the recording names no rules version";
}

bool between(int value, int low, int high) { return value >= low && value <= high; }

// Whether a profile of this game can hold `value` under `key`: its own keys only, each within what
// the game ever writes there.
bool profileCanHold(const std::string& key, int value, const GameContent& content) {
  using namespace ProfileKeys;
  if (key == BestScore || key == Coins || key == Elmas || key == ToplamOrb) return value >= 0;
  if (key == JetPackLevel || key == MagnetLevel) return between(value, 8, 18) && value % 2 == 0;
  if (key == SecilenKarakter) return between(value, 0, static_cast<int>(content.characters.size()) - 1);
  for (const CharacterDefinition& c : content.characters) {
    if (c.price != 0 && key == c.name) return between(value, 0, 1);
  }
  int goals = static_cast<int>(content.missions.size());
  if (key == MissionKeys::next()) return between(value, 0, goals - 1);
  for (int slot = 1; slot <= Missions::kActive; ++slot) {
    if (key == MissionKeys::slot(slot)) return between(value, 0, goals - 1);
    if (key == MissionKeys::progress(slot)) return value >= 0;
  }
  for (const VolumeSetting& v : volumeSettings()) {
    if (key == v.key) return between(value, 0, 100);
  }
  for (const SwitchSetting& w : switchSettings()) {
    if (key == w.key) return between(value, 0, 1);
  }
  if (key == kMovesMadeKey) return between(value, 0, kAllMoves);
  return false;
}

// The frames the script's commands run, counted up to past `most`.
long long framesOf(const Script& script, long long most) {
  long long frames = 0;
  for (const ScriptCommand& c : script.commands) {
    if (c.kind == ScriptCommand::Kind::Frames || c.kind == ScriptCommand::Kind::Swipe) frames += c.count;
    if (c.kind == ScriptCommand::Kind::Seconds) frames += static_cast<long long>(c.seconds * kRulesFps + 0.5);
    if (frames > most) break;
  }
  return frames;
}

// What is wrong with the recording's header and profile for the daily run of `day`, or empty.
std::string startProblem(const Script& script, const Options& o, int day, const GameContent& content) {
  if (!o.daily || o.scene != "Game Play") return "the recording is not of a daily run";
  if (o.date != day) return "the recording is of the daily run of " + dateText(o.date) + ", not " + dateText(day);
  if (!o.blocks.empty()) return "the recording plays on blocks of its own";
  if (o.fps != kRulesFps) return "the recording steps at " + std::to_string(o.fps) + " frames a second, not the game's 60";
  for (const auto& [key, value] : script.store) {
    if (!profileCanHold(key, value, content)) return "the recording's profile holds " + key + " " + std::to_string(value) + ", which no game's can";
  }
  return {};
}

// The recording read as the script it is, with the options its header gives.
struct Readied {
  Script script;
  Options options;
  std::string problem;
};

Readied ready(const std::string& recording, int day, const GameContent& content, const ReplayLimits& limits) {
  Readied r;
  r.options.script = "-";
  if (std::string error; !parseScript("the recording", recording, r.script, error)) {
    r.problem = error;
  } else if (std::string version = versionProblem(r.script); !version.empty()) {
    r.problem = version;
  } else if (std::string wrong = applyScriptHeader(r.options, r.script); !wrong.empty()) {
    r.problem = wrong;
  } else if (std::string why = startProblem(r.script, r.options, day, content); !why.empty()) {
    r.problem = why;
  } else if (framesOf(r.script, limits.maxFrames) > limits.maxFrames) {
    r.problem = "the recording is longer than a run may last";
  }
  return r;
}
}  // namespace

std::string recordingProblem(const std::string& recording, int day, const GameContent& content, const ReplayLimits& limits) {
  return ready(recording, day, content, limits).problem;
}

Verdict verifyRecording(const std::string& recording, int day, const GameContent& content, const ReplayLimits& limits) {
  Readied r = ready(recording, day, content, limits);
  if (!r.problem.empty()) return refused(r.problem);
  const Script& script = r.script;
  const Options& o = r.options;
  resetGameStatics();
  MemoryStore store;
  for (const auto& [key, value] : script.store) store.setInt(key, value);
  Runtime rt(store, o.seed);
  rt.log().setEcho(false);
  rt.ads().configure(o.ads);
  installGame(rt, content);
  DailyRun::today = day;
  DailyRun::recorder = nullptr;
  DailyRun::Begin(rt);
  rt.openScene("Game Play");

  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.maxSeconds));
  Verdict v;
  bool late = false;
  int rc = runScript(rt, script, o.fps, [&] {
    rt.step(1.0 / o.fps);
    ++v.frames;
    if (Game::gameState == GameState::GameOver) return false;
    late = v.frames % 256 == 0 && Clock::now() > deadline;
    return !late;
  });
  if (late) {
    v.outcome = Verdict::Outcome::TooSlow;
    v.reason = "the server could not replay the run in time";
  } else if (rc != 0) {
    v.reason = "the recording's input could not be played as recorded";
  } else if (Game::gameState != GameState::GameOver) {
    v.reason = "the recording does not end in game over";
  } else {
    v.outcome = Verdict::Outcome::Accepted;
    v.score = GamePlayGUI::instance->score;
  }
  return v;
}
