// lanedash: the window game, or with --headless the scripted driver for tests, benchmarks and bots.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/bot.h"
#include "app/headless_driver.h"
#include "app/options.h"
#include "platform/runtime.h"
#include "platform/window/window_app.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {
std::string profilePath(const Options& o) {
  if (o.headless && o.profile.empty()) return {};
  return o.profile.empty() ? defaultProfilePath() : o.profile;
}

std::unique_ptr<PreferenceStore> openStore(const std::string& path) {
  if (path.empty()) return std::make_unique<MemoryStore>();
  StoreOpenResult opened = openSqliteStore(path, [](const std::string& w) { std::fprintf(stderr, "[warning] %s\n", w.c_str()); });
  if (!opened.store) std::fprintf(stderr, "lanedash: %s\n", opened.error.c_str());
  return std::move(opened.store);
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// An output written over one of the run's inputs would destroy it; the files are compared by
// identity, so another spelling of the same path is caught too. Empty when no output is one.
std::string outputOverInput(const Options& o, const std::string& profile) {
  std::vector<std::pair<std::string, std::string>> inputs;  // what, path
  if (!profile.empty()) {
    for (const std::string& file : sqliteProfileFiles(profile)) inputs.emplace_back("the profile", file);
  }
  if (!o.script.empty() && o.script != "-") inputs.emplace_back("the script", o.script);
  if (!o.blocks.empty()) inputs.emplace_back("the blocks file", o.blocks);
  std::vector<std::pair<std::string, std::string>> outputs;  // option, path
  if (!o.trace.empty() && o.trace != "-") outputs.emplace_back("--trace", o.trace);
  if (!o.screenshot.empty()) outputs.emplace_back("--screenshot", o.screenshot);
  for (const auto& shot : o.screenshotsAt) outputs.emplace_back("--screenshot-at", shot.second);
  for (const auto& [option, out] : outputs) {
    for (const auto& [what, in] : inputs) {
      if (sameFile(out, in)) return option + " " + out + " is " + what + " " + in + "; choose another file";
    }
  }
  return {};
}

// The trace file, opened when the run starts.
struct TraceFile {
  std::FILE* file = nullptr;

  bool open(const std::string& path) {
    if (path.empty()) return true;
    file = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
    if (!file) std::fprintf(stderr, "lanedash: cannot write the trace %s: %s\n", path.c_str(), std::strerror(errno));
    return file != nullptr;
  }
  // False with a message when a line did not reach the file (`error` is the first failed write's).
  bool close(const std::string& path, int error) {
    if (file && file != stdout && std::fclose(file) != 0 && !error) error = errno;
    file = nullptr;
    if (error) {
      std::fprintf(stderr, "lanedash: the trace %s was not all written: %s\n", path == "-" ? "on standard output" : path.c_str(),
                   std::strerror(error));
    }
    return error == 0;
  }
  ~TraceFile() {
    if (file && file != stdout) std::fclose(file);
  }
};

int play(Runtime& runtime, const Options& o, const Script& script) {
  if (o.headless) {
    runtime.openScene(o.scene);
    // With the trace on standard output, the summary must not land among its lines.
    std::FILE* report = o.trace == "-" ? stderr : stdout;
    if (o.bot) return runBot(runtime, o.frames >= 0 ? o.frames : int64_t{3600} * o.fps, o.fps, report);
    return runScript(runtime, script, o.fps);
  }
  // The window first, so the first scene's sounds reach its sound device.
  Window window(runtime, WindowOptions{o.frames, o.screenshot, o.screenshotsAt, o.stats});
  if (!window.open()) return 2;
  runtime.openScene(o.scene);
  int rc = 0;
  // A script in the window runs one fixed step per drawn frame, so its shots are repeatable.
  if (!o.script.empty()) {
    rc = runScript(runtime, script, o.fps, [&window](double dt) { return window.frame(dt); });
  } else {
    window.run();
  }
  return rc == 0 && window.screenshotFailed() ? 2 : rc;
}
}  // namespace

int main(int argc, char** argv) {
  OptionsResult parsed = parseOptions(argc, argv);
  if (parsed.exitCode >= 0) return parsed.exitCode;
  const Options& o = parsed.options;

  GameContent content;
  std::string error;
  if (!loadGameContent(o.blocks, content, error)) {
    std::fprintf(stderr, "lanedash: %s\n", error.c_str());
    return 2;
  }
  Script script;
  if (int rc = loadScript(o, script); rc != 0) return rc;
  std::string profile = profilePath(o);
  std::unique_ptr<PreferenceStore> store = openStore(profile);
  if (!store) return 2;

  Runtime runtime(*store, o.seed);
  runtime.log().setVerbose(o.verbose);
  runtime.ads().configure(o.ads);
  installGame(runtime, content);
  if (!runtime.hasScene(o.scene)) {
    std::fprintf(stderr, "lanedash: unknown scene \"%s\" (MenuScene, KarakterScene, \"Game Play\")\n", o.scene.c_str());
    return 2;
  }
  if (std::string clash = outputOverInput(o, profile); !clash.empty()) {
    std::fprintf(stderr, "lanedash: %s\n", clash.c_str());
    return 2;
  }
  // Every option and input has been checked: only now is the trace file created or emptied.
  TraceFile trace;
  if (!trace.open(o.trace)) return 2;
  runtime.trace().setSink(trace.file);
  int rc = play(runtime, o, script);
  runtime.trace().flush();
  int traceError = runtime.trace().error();
  runtime.trace().setSink(nullptr);
  bool traced = trace.close(o.trace, traceError);
  return rc == 0 && !traced ? 2 : rc;
}
