// A daily run recorded as a script, and read back as the events of each frame.
#include "app/daily_recording.h"

#include "app/script.h"
#include "core/daily_date.h"
#include "core/profile_keys.h"
#include "platform/runtime.h"

void ScriptRunRecorder::start(Runtime& rt, int day) {
  Options o = started_;
  o.scene = "Game Play";
  o.date = day;
  o.daily = true;
  text_.clear();
  // The daily run's own keys and the leaderboard's player are no part of the profile a run plays on.
  recorder_ = std::make_unique<Recorder>(rt, o, [this](std::string_view piece) { text_ += piece; },
                                         std::vector<std::string_view>{ProfileKeys::DailyPrefix, ProfileKeys::OnlinePrefix});
  // Taps land where they did only on a screen of the same size.
  InputEvent screen{.kind = InputEvent::Kind::Viewport, .screen = rt.inputDispatch().layout().viewport()};
  text_ += scriptLine(screen) + "\n";
}

std::string ScriptRunRecorder::finish() {
  if (!recorder_) return {};
  recorder_->finish();
  bool playable = recorder_->length() <= kMaxScriptFrames;
  recorder_.reset();
  if (!playable) text_.clear();
  return std::move(text_);
}

namespace {
constexpr const char* kKept = "the kept daily run";

std::string at(int line) { return std::string(kKept) + ":" + std::to_string(line) + ": "; }

// A kept recording without the version line was made before recordings carried one, by the first
// version of the game's rules.
ReplayRefusal versionRefused(const Script& script) {
  std::string version = "1";
  int line = 0;
  for (const ScriptHeaderField& f : script.header) {
    if (f.key != "version") continue;
    version = f.value;
    line = f.line;
  }
  VersionMatch match = matchVersion(version);
  if (match == VersionMatch::Same) return {};
  const char* says = match == VersionMatch::Older ? kOlderRecording : match == VersionMatch::Newer ? kNewerRecording : kCannotReplay;
  return {says, at(line) + versionRefusal(match, version)};
}
}  // namespace

ReplayRefusal ScriptRunRecorder::read(const std::string& text, Replay& out) {
  Script script;
  std::string error;
  if (!parseScript(kKept, text, script, error)) return {kCannotReplay, error};
  if (ReplayRefusal refused = versionRefused(script); refused.says) return refused;
  Options o;
  o.script = "-";
  if (std::string wrong = applyScriptHeader(o, script); !wrong.empty()) return {kCannotReplay, wrong};
  if (!o.daily || o.date < 0 || o.fps != started_.fps) {
    return {kCannotReplay, "not a daily run's recording at " + std::to_string(started_.fps) + " frames a second"};
  }
  out = Replay{};
  out.day = o.date;
  out.store = script.store;
  for (const ScriptCommand& c : script.commands) {
    InputEvent e;
    if (c.kind == ScriptCommand::Kind::Frames) {
      if (c.count > kMaxScriptFrames - out.frames) {
        return {kCannotReplay, at(c.line) + "the recording runs past " + std::to_string(kMaxScriptFrames) + " frames"};
      }
      out.frames += c.count;
    } else if (eventOf(c, e)) {
      out.events.push_back({out.frames, std::move(e)});
    } else {
      return {kCannotReplay, at(c.line) + "a recording holds input events and frames only"};
    }
  }
  return {};
}
