// lanedash: the window game, or with --headless the scripted driver for tests, benchmarks and bots.
#include <cstdio>
#include <memory>

#include "app/bot.h"
#include "app/headless_driver.h"
#include "app/options.h"
#include "platform/runtime.h"
#include "platform/window/window_app.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {
std::unique_ptr<PreferenceStore> openStore(const Options& o) {
  if (o.headless && o.profile.empty()) return std::make_unique<MemoryStore>();
  std::string path = o.profile.empty() ? defaultProfilePath() : o.profile;
  StoreOpenResult opened = openSqliteStore(path, [](const std::string& w) { std::fprintf(stderr, "[warning] %s\n", w.c_str()); });
  if (!opened.store) std::fprintf(stderr, "lanedash: %s\n", opened.error.c_str());
  return std::move(opened.store);
}

struct TraceFile {
  std::FILE* file = nullptr;
  bool owned = false;
  ~TraceFile() {
    if (owned && file) std::fclose(file);
  }
};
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
  TraceFile trace;
  if (o.trace == "-") {
    trace.file = stdout;
  } else if (!o.trace.empty()) {
    trace.file = std::fopen(o.trace.c_str(), "wb");
    trace.owned = true;
    if (!trace.file) {
      std::fprintf(stderr, "lanedash: cannot write the trace %s\n", o.trace.c_str());
      return 2;
    }
  }
  std::unique_ptr<PreferenceStore> store = openStore(o);
  if (!store) return 2;

  Runtime runtime(*store, o.seed);
  runtime.log().setVerbose(o.verbose);
  runtime.trace().setSink(trace.file);
  runtime.ads().configure(o.ads);
  installGame(runtime, content);
  if (!runtime.hasScene(o.scene)) {
    std::fprintf(stderr, "lanedash: unknown scene \"%s\" (MenuScene, KarakterScene, \"Game Play\")\n", o.scene.c_str());
    return 2;
  }
  if (o.headless) {
    runtime.openScene(o.scene);
    if (o.bot) return runBot(runtime, o.frames >= 0 ? o.frames : int64_t{3600} * o.fps, o.fps);
    return runScript(runtime, script, o.fps);
  }
  // The window first, so the first scene's sounds reach its sound device.
  Window window(runtime, WindowOptions{o.frames, o.screenshot, o.screenshotsAt, o.stats});
  if (!window.open()) return 2;
  runtime.openScene(o.scene);
  // A script in the window runs one fixed step per drawn frame, so its shots are repeatable.
  if (!o.script.empty()) return runScript(runtime, script, o.fps, [&window](double dt) { return window.frame(dt); });
  window.run();
  runtime.trace().flush();
  return 0;
}
