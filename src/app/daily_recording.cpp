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
  recorder_ = std::make_unique<Recorder>(rt, o, [this](std::string_view piece) { text_ += piece; }, ProfileKeys::DailyPrefix);
  // Taps land where they did only on a screen of the same size.
  InputEvent screen{.kind = InputEvent::Kind::Viewport, .screen = rt.inputDispatch().layout().viewport()};
  text_ += scriptLine(screen) + "\n";
}

std::string ScriptRunRecorder::finish() {
  if (!recorder_) return {};
  recorder_->finish();
  recorder_.reset();
  return std::move(text_);
}

bool ScriptRunRecorder::read(const std::string& text, Replay& out) {
  Script script;
  std::string error;
  if (!parseScript("the kept daily run", text, script, error)) return false;
  Options o;
  o.script = "-";
  if (applyScriptHeader(o, script) >= 0 || !o.daily || o.date < 0 || o.fps != started_.fps) return false;
  out = Replay{};
  out.day = o.date;
  out.store = script.store;
  for (const ScriptCommand& c : script.commands) {
    InputEvent e;
    if (c.kind == ScriptCommand::Kind::Frames) {
      out.frames += c.count;
    } else if (eventOf(c, e)) {
      out.events.push_back({out.frames, std::move(e)});
    } else {
      return false;
    }
  }
  return true;
}
