// lanedash: the window game, or with --headless the scripted driver for tests, benchmarks and bots.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/bot.h"
#include "app/daily_recording.h"
#include "app/headless_driver.h"
#include "app/options.h"
#include "app/recorder.h"
#include "assets/game_looks.h"
#include "core/daily_date.h"
#include "frontend/glfw/host.h"
#include "frontend/glfw/window_app.h"
#include "platform/runtime.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"
#include "screens/leaderboard/Leaderboard.h"
#include "stores/sqlite/sqlite_store.h"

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

// Where a file made at `path` would stand: its symbolic links followed, even one whose target is not
// there yet.
std::filesystem::path landing(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(path, ec);
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    fs::path target = fs::read_symlink(p, ec);
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return fs::weakly_canonical(p, ec).lexically_normal();
}

// Two names of one file: by identity when both exist (links and other spellings too), by where they
// land when neither does yet.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  bool hasA = stat(a.c_str(), &sa) == 0, hasB = stat(b.c_str(), &sb) == 0;
  if (hasA && hasB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return !hasA && !hasB && landing(a) == landing(b);
}

// An output written over one of the run's inputs would destroy it, and two outputs on one file
// would mangle both. Empty when every output has a file of its own.
std::string fileClash(const Options& o, const std::string& profile) {
  std::vector<std::pair<std::string, std::string>> inputs;  // what, path
  if (!profile.empty()) {
    for (const std::string& file : sqliteProfileFiles(profile)) inputs.emplace_back("the profile", file);
  }
  if (!o.script.empty() && o.script != "-") inputs.emplace_back("the script", o.script);
  if (!o.blocks.empty()) inputs.emplace_back("the blocks file", o.blocks);
  std::vector<std::pair<std::string, std::string>> outputs;  // option, path
  if (!o.trace.empty()) outputs.emplace_back("--trace", o.trace);
  if (!o.record.empty()) outputs.emplace_back("--record", o.record);
  if (!o.screenshot.empty()) outputs.emplace_back("--screenshot", o.screenshot);
  for (const auto& shot : o.screenshotsAt) outputs.emplace_back("--screenshot-at", shot.second);
  for (size_t i = 0; i < outputs.size(); ++i) {
    const auto& [option, out] = outputs[i];
    for (const auto& [what, in] : inputs) {
      if (out != "-" && sameFile(out, in)) return option + " " + out + " is " + what + " " + in + "; choose another file";
    }
    for (size_t j = 0; j < i; ++j) {
      const std::string& other = outputs[j].second;
      // "-" is standard output.
      if (out == "-" || other == "-" ? out == other : sameFile(out, other)) {
        return option + " " + out + " and " + outputs[j].first + " " + outputs[j].second + " are one file; give each its own";
      }
    }
  }
  return {};
}

// An output file (the trace, the recording), opened when the run starts.
struct OutputFile {
  const char* what;
  std::FILE* file = nullptr;

  bool open(const std::string& path) {
    if (path.empty()) return true;
    file = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
    if (!file) std::fprintf(stderr, "lanedash: cannot write the %s %s: %s\n", what, path.c_str(), std::strerror(errno));
    return file != nullptr;
  }
  // False with a message when a line did not reach the file (`error` is the first failed write's).
  bool close(const std::string& path, int error) {
    if (file && file != stdout && std::fclose(file) != 0 && !error) error = errno;
    file = nullptr;
    if (error) {
      std::fprintf(stderr, "lanedash: the %s %s was not all written: %s\n", what, path == "-" ? "on standard output" : path.c_str(),
                   std::strerror(error));
    }
    return error == 0;
  }
  ~OutputFile() {
    if (file && file != stdout) std::fclose(file);
  }
};

// The recording as it is made: each piece written and flushed, so a crash keeps what came before.
struct RecordingFile {
  OutputFile out{"recording"};
  int error = 0;
  std::unique_ptr<Recorder> recorder;

  bool start(Runtime& rt, Options o) {
    if (o.record.empty()) return true;
    if (!out.open(o.record)) return false;
    std::error_code ignored;
    if (!o.blocks.empty()) o.blocks = std::filesystem::absolute(o.blocks, ignored).string();
    recorder = std::make_unique<Recorder>(rt, o, [this](std::string_view text) {
      if ((std::fwrite(text.data(), 1, text.size(), out.file) != text.size() || std::fflush(out.file) != 0) && !error) error = errno;
    });
    return true;
  }
  bool finish(const std::string& path) {
    if (!recorder) return true;
    recorder->finish();
    recorder.reset();
    return out.close(path, error);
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
  // A script in the window runs on a clock of its own, so its shots and its trace are repeatable.
  bool scripted = !o.script.empty();
  WindowOptions w{o.frames, o.screenshot, o.screenshotsAt, o.stats, false, o.fps, o.clockHz > 0 ? o.clockHz : scripted ? o.fps : 0,
                  o.windowWidth, o.windowHeight, nullptr};
  Bot bot;
  if (o.bot) w.beforeStep = [&bot, &runtime] { bot.beforeFrame(runtime); };
  // The window first, so the first scene's sounds reach its sound device.
  Window window(runtime, gameLooks(), w);
  if (!window.open()) return 2;
  runtime.openScene(o.scene);
  int rc = 0;
  if (scripted) {
    rc = runScript(runtime, script, o.fps, [&window] { return window.step(); });
    window.finish();
  } else {
    window.run();
  }
  return rc == 0 && window.screenshotFailed() ? 2 : rc;
}

// The last try to save what has not been saved yet, as the game quits. False, naming what is lost,
// when some of it could not be.
bool saveBeforeQuitting(PreferenceStore& store) {
  if (store.flush()) return true;
  std::fprintf(stderr, "lanedash: progress could not be saved (%s); lost: %s\n", store.saveError().c_str(),
               keyList(store.unsavedKeys()).c_str());
  return false;
}

// A script's own profile values start a profile that lives in memory; a file keeps its own.
void applyScriptStore(PreferenceStore& store, const Options& o, const Script& script) {
  if (!profilePath(o).empty()) return;
  for (const auto& [key, value] : script.store) store.setInt(key, value);
}
}  // namespace

int main(int argc, char** argv) {
  OptionsResult parsed = parseOptions(argc, argv);
  if (parsed.exitCode >= 0) return parsed.exitCode;
  Options& o = parsed.options;
  Script script;
  if (int rc = loadScript(o, script); rc != 0) return rc;
  if (std::string wrong = applyScriptHeader(o, script); !wrong.empty()) {
    std::fprintf(stderr, "lanedash: %s\n", wrong.c_str());
    return 2;
  }
  if (o.date < 0) o.date = utcDay(std::time(nullptr));
  if (o.daily && o.scene != "Game Play") {
    std::fprintf(stderr, "lanedash: --run daily starts in the run scene: give it --scene \"Game Play\"\n");
    return 2;
  }

  GameContent content;
  std::string error;
  if (!loadGameContent(o.blocks, content, error)) {
    std::fprintf(stderr, "lanedash: %s\n", error.c_str());
    return 2;
  }
  // Headless runs the same wherever it runs: only the window reads the system's language.
  content.language = {o.lang, o.headless ? std::string() : host::systemLanguage()};
  std::string profile = profilePath(o);
  std::unique_ptr<PreferenceStore> store = openStore(profile);
  if (!store) return 2;
  applyScriptStore(*store, o, script);

  Runtime runtime(*store, o.seed);
  runtime.log().setVerbose(o.verbose);
  runtime.ads().configure(o.ads);
  installGame(runtime, content);
  ScriptRunRecorder dailyRecorder(o);
  DailyRun::today = o.date;
  DailyRun::recorder = &dailyRecorder;
  if (o.daily) DailyRun::Begin(runtime);
  // No server, no network: without one the game never opens a connection.
  Leaderboard::server = o.server;
  std::unique_ptr<HttpTransport> network = o.server.empty() ? nullptr : host::httpTransport(runtime.http());
  runtime.http().setTransport(network.get());
  if (!runtime.hasScene(o.scene)) {
    std::fprintf(stderr, "lanedash: unknown scene \"%s\" (MenuScene, KarakterScene, \"Game Play\")\n", o.scene.c_str());
    return 2;
  }
  if (std::string clash = fileClash(o, profile); !clash.empty()) {
    std::fprintf(stderr, "lanedash: %s\n", clash.c_str());
    return 2;
  }
  // Every option and input has been checked: only now are the trace and the recording created.
  OutputFile trace{"trace"};
  if (!trace.open(o.trace)) return 2;
  RecordingFile recording;
  if (!recording.start(runtime, o)) return 2;
  runtime.trace().setSink(trace.file);
  int rc = play(runtime, o, script);
  bool saved = saveBeforeQuitting(*store);
  runtime.trace().flush();
  int traceError = runtime.trace().error();
  runtime.trace().setSink(nullptr);
  bool recorded = recording.finish(o.record);
  DailyRun::recorder = nullptr;
  runtime.http().setTransport(nullptr);
  bool traced = trace.close(o.trace, traceError);
  return rc == 0 && !(traced && recorded && saved) ? 2 : rc;
}
