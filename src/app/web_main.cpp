// lanedash in the browser: the same game and window front end, the profile in local storage, the
// frame loop driven by the browser, read-only state hooks for tests, the session's recording for
// the developer overlay to download, and the autopilot for the frame benchmark.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/bot.h"
#include "app/daily_recording.h"
#include "app/page_server.h"
#include "app/recorder.h"
#include "app/snapshot.h"
#include "app/web_host.h"
#include "assets/game_looks.h"
#include "core/daily_date.h"
#include "frontend/glfw/host.h"
#include "frontend/glfw/window_app.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "stores/host_save/host_save_store.h"
#include "stores/local_storage/local_storage_store.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"
#include "screens/leaderboard/Leaderboard.h"
#include "stores/local_storage/local_storage_store.h"

namespace {
struct WebGame {
  GameContent content;
  std::unique_ptr<PreferenceStore> store;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<Window> window;
  std::unique_ptr<Recorder> recorder;
  std::unique_ptr<ScriptRunRecorder> dailyRecorder;
  std::unique_ptr<HttpTransport> network;
  std::string server;
  std::string recording;
  Bot bot;
  bool verbose = false;
  bool developerOverlay = false;
  bool autopilot = false;
  bool hosted = false;  // a web portal hosts the page
  double previous = 0;
  std::string state;
};
// Set once the game is fully up; the page may ask for the state while the module is still starting.
WebGame* game = nullptr;

void frame() {
  double now = emscripten_get_now() / 1000.0;
  double seconds = now - game->previous;
  game->previous = now;
  game->window->frame(seconds);
  if (game->hosted) webhost::afterFrame(*game->runtime);
}

void warn(const std::string& w) { std::fprintf(stderr, "[warning] %s\n", w.c_str()); }

// The portal's own save where it keeps one, else the page's local storage. A portal's save that
// grows too large leaves out the kept daily recording first.
std::unique_ptr<PreferenceStore> openStore() {
  std::string saved;
  HostSaveLimits limits;
  if (!webhost::keepsSaves(saved, limits.most)) return openLocalStorageStore(warn);
  limits.mayGo = [](std::string_view key) {
    return key.substr(0, DailyKeys::ReplayPrefix.size()) == DailyKeys::ReplayPrefix || key == DailyKeys::ReplayBytes;
  };
  return openHostSaveStore(saved, std::move(limits), warn);
}

// The page shows the reason and a Retry button instead of a blank canvas.
EM_JS(void, reportStartFailure, (const char* reason), {
  if (Module['onStartFailure']) Module['onStartFailure'](UTF8ToString(reason));
});

// Content loaded and the profile held by this page alone: the game starts.
WebGame* loading = nullptr;
void start() {
  WebGame* web = loading;
  web->store = openStore();
  Options started;
  started.seed = static_cast<uint64_t>(emscripten_get_now());
  started.date = utcDay(std::time(nullptr));
  web->runtime = std::make_unique<Runtime>(*web->store, started.seed);
  web->runtime->log().setVerbose(web->verbose);
  web->dailyRecorder = std::make_unique<ScriptRunRecorder>(started);
  DailyRun::today = started.date;
  DailyRun::recorder = web->dailyRecorder.get();
  // Without a server the page never fetches anything of the leaderboard's.
  Leaderboard::server = web->server;
  if (!web->server.empty()) {
    web->network = host::httpTransport(web->runtime->http());
    web->runtime->http().setTransport(web->network.get());
  }
  WindowOptions options;
  options.developerOverlay = web->developerOverlay;
  if (web->autopilot) options.beforeStep = [web] { web->bot.beforeFrame(*web->runtime); };
  // The canvas keeps the size the page gave it with its context: a new size costs a new drawing buffer.
  emscripten_get_canvas_element_size("#canvas", &options.width, &options.height);
  web->window = std::make_unique<Window>(*web->runtime, gameLooks(), options);
  if (!web->window->open()) {
    reportStartFailure("WebGL 2 did not start on this canvas");
    return;
  }
  web->hosted = webhost::present();
  if (web->hosted) webhost::attach(*web->runtime, *web->window);
  // With the window's services attached, so that the settings see the browser's preferences.
  installGame(*web->runtime, web->content);
  // A developer's page ("?debug") records the session, for its overlay to offer as a download.
  if (web->developerOverlay) {
    web->recorder = std::make_unique<Recorder>(*web->runtime, started, [web](std::string_view text) { web->recording += text; });
  }
  web->runtime->openScene(started.scene);
  // The clock starts a step before the first frame, so that the first picture is of a game that
  // has stepped: the menu is live from the first frame, not a frame or two later.
  web->previous = emscripten_get_now() / 1000.0 - 1.0 / options.fps;
  game = web;
  emscripten_set_main_loop(frame, 0, 0);
}

// Another tab took the profile over while this one was frozen: the game stops where it is, silent.
void stop() {
  if (!game) return;
  emscripten_cancel_main_loop();
  SoundVolume silent = game->runtime->soundVolume();
  silent.muted = true;
  game->runtime->setSoundVolume(silent);
}

// The page passes "?debug" (the developer overlay), "?verbose" (debug log lines) and "?bot" (the
// autopilot plays) as --debug, --verbose and --bot, "?server=URL" as --server URL and its own origin
// as --origin; anything else is ignored.
bool hasArgument(int argc, char** argv, std::string_view wanted) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == wanted) return true;
  }
  return false;
}

std::optional<std::string_view> argumentValue(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return argv[i + 1];
  }
  return std::nullopt;
}

// The leaderboard's address, as the build allows it (app/page_server.h); a refusal is one console line.
std::string serverOf(int argc, char** argv) {
  PageServer chosen = pageServer(LANEDASH_SERVER, argumentValue(argc, argv, "--origin").value_or(""), argumentValue(argc, argv, "--server"),
                                 LANEDASH_SERVER_HOSTS);
  if (!chosen.warning.empty()) std::fprintf(stderr, "[warning] %s\n", chosen.warning.c_str());
  return chosen.address;
}
}  // namespace

// The game's snapshot as JSON, for the page's tests; it changes nothing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lanedash_state() {
  if (!game) return "null";
  game->state = snapshotJson(*game->runtime, "state");
  return game->state.c_str();
}

// Where the shown button `name` is on the page, as JSON in CSS pixels from the top left, so that
// the page's tests can tap it on any screen; "null" when no such button is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lanedash_button(const char* name) {
  if (!game) return "null";
  game->state = "null";
  const UiLayout& layout = game->runtime->inputDispatch().layout();
  for (Component* e : game->runtime->uiElements()) {
    auto* b = dynamic_cast<Button*>(e);
    if (!b || !b->isActiveAndEnabled() || b->gameObject().name() != name) continue;
    ScreenRect r = layout.place(b->rect);
    double css = layout.viewport().density, top = layout.screen().y - r.corner.y - r.size.y;
    char json[128];
    std::snprintf(json, sizeof json, "{\"x\":%g,\"y\":%g,\"width\":%g,\"height\":%g}", r.corner.x / css, top / css,
                  r.size.x / css, r.size.y / css);
    game->state = json;
    break;
  }
  return game->state.c_str();
}

// The share of the canvas's width and height the scene is drawn at now, for the frame benchmark.
extern "C" EMSCRIPTEN_KEEPALIVE double lanedash_render_scale() { return game ? game->window->renderScale() : 1; }

// The session so far as a headless script, for the developer overlay's download.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lanedash_recording() {
  if (!game || !game->recorder) return "";
  game->state = game->recording + game->recorder->closingLine();
  return game->state.c_str();
}

int main(int argc, char** argv) {
  loading = new WebGame;
  loading->verbose = hasArgument(argc, argv, "--verbose");
  loading->developerOverlay = hasArgument(argc, argv, "--debug");
  loading->autopilot = hasArgument(argc, argv, "--bot");
  loading->server = serverOf(argc, argv);
  std::string error;
  if (!loadGameContent({}, loading->content, error)) {
    std::fprintf(stderr, "lanedash: %s\n", error.c_str());
    reportStartFailure("its content did not load");
    return 2;
  }
  // The page's ?lang= is what its host tells; a code the game does not speak gives way to the browser's.
  loading->content.language = {std::string(argumentValue(argc, argv, "--lang").value_or("")), host::systemLanguage()};
  whenProfileIsFree(start, stop);
  return 0;
}
