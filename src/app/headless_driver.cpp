// Executes script commands between frames.
#include "app/headless_driver.h"

#include <cstdio>

#include "app/snapshot.h"
#include "platform/input_text.h"
#include "platform/runtime.h"
#include "platform/ui.h"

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
  Executor(Runtime& rt, const Script& script, int fps, FrameRunner frame)
      : rt_(rt), script_(script), dt_(1.0 / fps), fps_(fps), frame_(std::move(frame)) {}

  int run() {
    for (const ScriptCommand& c : script_.commands) {
      int rc = execute(c);
      if (rc >= 0) return rc;
      if (stopped()) break;
    }
    rt_.trace().flush();
    return 0;
  }

 private:
  using K = ScriptCommand::Kind;

  void frames(int n) {
    for (int i = 0; i < n && !stopped(); ++i) step();
  }

  void step() { open_ = frame_(dt_) && open_; }
  bool stopped() const { return rt_.quitRequested() || !open_; }

  std::string where(const ScriptCommand& c) const { return script_.file + ":" + std::to_string(c.line) + ": "; }

  Button* findButton(const std::string& name) const {
    Button* byBinding = nullptr;
    for (const auto& o : rt_.objects()) {
      Button* b = o->get<Button>();
      if (!b) continue;
      if (o->name() == name) return b;
      if (!byBinding && b->bound() == name && o->activeInHierarchy()) byBinding = b;
    }
    return byBinding;
  }

  void swipe(const ScriptCommand& c) {
    Vec2 from{c.coords[0], c.coords[1]}, to{c.coords[2], c.coords[3]};
    Input& in = rt_.input();
    for (int i = 0; i < c.count && !stopped(); ++i) {
      if (i == 0) in.touch(0, TouchPhase::Began, from);
      if (i == c.count - 1) {
        in.touch(0, TouchPhase::Ended, to);
      } else if (i > 0) {
        float t = static_cast<float>(i) / static_cast<float>(c.count - 1);
        in.touch(0, TouchPhase::Moved, from + (to - from) * t);
      }
      step();
    }
  }

  // -1 to go on, otherwise the exit code.
  int execute(const ScriptCommand& c) {
    Input& in = rt_.input();
    Vec2 at{c.coords[0], c.coords[1]};
    switch (c.kind) {
      case K::Frames: frames(c.count); break;
      case K::Seconds: frames(static_cast<int>(c.seconds * fps_ + 0.5)); break;
      case K::Key: in.pressKey(c.key); break;
      case K::Swipe: swipe(c); break;
      case K::Touch: in.touch(c.count, c.phase, at); break;
      case K::Pointer: c.down ? in.pointerDown(at) : in.pointerUp(at); break;
      case K::Click: {
        Button* b = findButton(c.name);
        if (!b) {
          std::fprintf(stderr, "%sunknown button %s in scene \"%s\"\n", where(c).c_str(), inQuotes(c.name).c_str(),
                       rt_.sceneName().c_str());
          return 2;
        }
        b->press();
        rt_.checkWatches();
        break;
      }
      case K::Ad: {
        AdNetwork& ads = rt_.ads();
        if (!(c.down ? ads.finish() : ads.close())) {
          std::fprintf(stderr, "%sno ad on screen\n", where(c).c_str());
          rt_.trace().flush();
          return 1;
        }
        rt_.checkWatches();
        break;
      }
      case K::Expect: {
        ExpectOutcome r = checkExpect(rt_, c.name, c.op, c.value);
        if (!r.error.empty()) {
          std::fprintf(stderr, "%s%s\n", where(c).c_str(), r.error.c_str());
          return 2;
        }
        if (!r.passed) {
          std::fprintf(stderr, "%sexpect %s %s %s failed: actual %s\n", where(c).c_str(), printable(c.name).c_str(),
                       c.op.c_str(), printable(c.value).c_str(), printable(r.actual).c_str());
          rt_.trace().flush();
          return 1;
        }
        break;
      }
      case K::Dump:
        if (rt_.trace().enabled()) {
          std::string line = snapshotJson(rt_, "dump");
          line += '\n';
          rt_.trace().raw(line);
        }
        break;
    }
    return -1;
  }

  Runtime& rt_;
  const Script& script_;
  double dt_;
  int fps_;
  FrameRunner frame_;
  bool open_ = true;
};
}  // namespace

int runScript(Runtime& runtime, const Script& script, int fps, FrameRunner frame) {
  if (!frame) frame = [&runtime](double dt) {
    runtime.step(dt);
    return true;
  };
  return Executor(runtime, script, fps, std::move(frame)).run();
}
