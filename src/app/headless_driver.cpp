// Executes script commands between frames.
#include "app/headless_driver.h"

#include <cstdio>

#include "app/snapshot.h"
#include "platform/input_text.h"
#include "platform/runtime.h"

// Turns a script into input for the game. loadScript fills a Script from a file or standard input,
// and runScript hands it to an Executor, which walks the commands in order. Waits and swipes call
// the step runner once per frame, while clicks, taps and similar commands only queue input for the
// next frame. A refusal the runtime reports during a frame is kept and becomes a message and an
// exit code when that frame ends. Inside the Executor, -1 means go on and 0 or more ends the run.
int loadScript(const Options& options, Script& script) {
  if (options.script.empty()) {
    script = Script{};
    return 0;
  }
  std::string text, why;
  bool fromStdin = options.script == "-";
  std::string file = fromStdin ? "<stdin>" : options.script;
  if (!(fromStdin ? readInputStream(stdin, text, why) : readInputFile(options.script, text, why))) {
    std::fprintf(stderr, "lanedash: cannot read the script %s: %s\n", file.c_str(), why.c_str());
    return 2;
  }
  std::string error;
  if (!parseScript(file, text, script, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  return 0;
}

namespace {
class Executor {
 public:
  Executor(Runtime& rt, const Script& script, int fps, StepRunner step)
      : rt_(rt), script_(script), fps_(fps), step_(std::move(step)) {
    // Only the first refusal is kept, so the message and the exit code belong to the earliest one.
    // The listener captures this, so the destructor has to take it off the runtime.
    rt_.setRefusalListener([this](const InputEvent& e, const Refusal& why) {
      if (refusal_.reason == Refusal::None) {
        refused_ = e;
        refusal_ = why;
      }
    });
  }
  ~Executor() { rt_.setRefusalListener(nullptr); }

  int run() {
    for (const ScriptCommand& c : script_.commands) {
      int rc = execute(c);
      if (rc >= 0) return rc;
      if (stopped()) break;
    }
    // What the last lines queued still reaches the game, in one more frame.
    if (!stopped() && !rt_.input().queued().empty()) {
      if (int rc = step(); rc >= 0) return rc;
    }
    rt_.trace().flush();
    return 0;
  }

 private:
  using K = ScriptCommand::Kind;

  // -1, or the exit code once a frame refused what the script asked of it.
  int frames(int n) {
    for (int i = 0; i < n && !stopped(); ++i) {
      if (int rc = step(); rc >= 0) return rc;
    }
    return -1;
  }

  int step() {
    // The runner is called before open_ is read, and once it has returned false open_ stays false.
    open_ = step_() && open_;
    // The line has to be looked up before queued_ is cleared: the list holds just the commands
    // queued since the last frame.
    int line = refusal_.reason == Refusal::None ? 0 : lineOf(refused_);
    queued_.clear();
    if (refusal_.reason == Refusal::None) return -1;
    std::fprintf(stderr, "%s%s\n", where(line).c_str(), refusal_.message.c_str());
    rt_.trace().flush();
    return refusal_.reason == Refusal::UnknownButton ? 2 : 1;
  }

  bool stopped() const { return rt_.quitRequested() || !open_; }

  std::string where(int line) const { return script_.file + ":" + std::to_string(line) + ": "; }

  // The line of the command that queued a refused click or ad action.
  int lineOf(const InputEvent& e) const {
    // The first match wins: two clicks on the same button queued for one frame both report the
    // earlier line. 0 means no listed command matches.
    for (const auto& [kind, name, line] : queued_) {
      if (kind == e.kind && name == e.name) return line;
    }
    return 0;
  }

  int swipe(const ScriptCommand& c) {
    Vec2 from{c.coords[0], c.coords[1]}, to{c.coords[2], c.coords[3]};
    Input& in = rt_.input();
    // One step per pass. With a count of 4 the finger goes down at `from`, moves to 1/3 and 2/3 of
    // the way, and lifts exactly at `to`. With a count of 1 it goes down and lifts in the same
    // frame, and the division by count - 1 is not reached.
    for (int i = 0; i < c.count && !stopped(); ++i) {
      if (i == 0) in.touch(0, TouchPhase::Began, from);
      if (i == c.count - 1) {
        in.touch(0, TouchPhase::Ended, to);
      } else if (i > 0) {
        float t = static_cast<float>(i) / static_cast<float>(c.count - 1);
        in.touch(0, TouchPhase::Moved, from + (to - from) * t);
      }
      if (int rc = step(); rc >= 0) return rc;
    }
    return -1;
  }

  int expect(const ScriptCommand& c) {
    // The check runs no frame, so input queued just above it in the script has not reached the
    // game yet.
    ExpectOutcome r = checkExpect(rt_, c.name, c.op, c.value);
    if (!r.error.empty()) {
      std::fprintf(stderr, "%s%s\n", where(c.line).c_str(), r.error.c_str());
      return 2;
    }
    if (r.passed) return -1;
    std::fprintf(stderr, "%sexpect %s %s %s failed: actual %s\n", where(c.line).c_str(), printable(c.name).c_str(), c.op.c_str(),
                 printable(c.value).c_str(), printable(r.actual).c_str());
    rt_.trace().flush();
    return 1;
  }

  // -1 to go on, otherwise the exit code.
  int execute(const ScriptCommand& c) {
    switch (c.kind) {
      case K::Frames: return frames(c.count);
      // Rounds to the nearest frame: 0.33 s at 60 fps is 19.8, so 20 frames.
      case K::Seconds: return frames(static_cast<int>(c.seconds * fps_ + 0.5));
      case K::Swipe: return swipe(c);
      case K::Tap: rt_.input().tap(Vec2{c.coords[0], c.coords[1]}); return -1;
      case K::Expect: return expect(c);
      case K::Dump:
        if (rt_.trace().enabled()) {
          std::string line = snapshotJson(rt_, "dump");
          line += '\n';
          rt_.trace().raw(line);
        }
        return -1;
      default: break;
    }
    InputEvent e;
    eventOf(c, e);
    // Noted before the event is moved into the queue, since the move may leave its name empty.
    queued_.push_back({e.kind, e.name, c.line});
    rt_.input().queue(std::move(e));
    return -1;
  }

  struct Queued {
    InputEvent::Kind kind;
    std::string name;
    int line;
  };

  Runtime& rt_;
  // Held by reference: the script must outlive the run.
  const Script& script_;
  int fps_;
  StepRunner step_;
  bool open_ = true;
  std::vector<Queued> queued_;
  // Means something only while refusal_.reason is not None.
  InputEvent refused_;
  Refusal refusal_;
};
}  // namespace

int runScript(Runtime& runtime, const Script& script, int fps, StepRunner step) {
  if (!step) step = [&runtime, dt = 1.0 / fps] {
    runtime.step(dt);
    return true;
  };
  // The Executor is a temporary, so its refusal listener is already gone when this returns.
  return Executor(runtime, script, fps, std::move(step)).run();
}
