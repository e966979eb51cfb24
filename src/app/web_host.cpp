// The page's host bridge, from the game's side.
#include "app/web_host.h"

#include <emscripten.h>

#include <cstdlib>
#include <string_view>

#include "ads/gecisreklami.h"
#include "core/Game.h"
#include "frontend/glfw/window_app.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "screens/daily/DailyRun.h"
#include "screens/game_over/GameOverPopupScript.h"

namespace {
// clang-format off
EM_JS(int, hostPresent, (), { return window["lanedashHost"]["name"] !== "none" ? 1 : 0; });
// The portal's saved text, or null where the page keeps the profile in local storage.
EM_JS(char*, hostSaved, (), {
  var saved = window["lanedashHost"]["saved"];
  if (saved === undefined) return 0;
  var text = saved === null ? "" : String(saved), size = lengthBytesUTF8(text) + 1, out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(double, hostSaveLimit, (), { return window["lanedashHost"]["saveLimit"]; });
EM_JS(void, hostLoad, (int id, int interstitial), { window["lanedashHost"]["load"](id, interstitial ? "interstitial" : "rewarded"); });
EM_JS(void, hostShow, (int id, int interstitial), { window["lanedashHost"]["show"](id, interstitial ? "interstitial" : "rewarded"); });
EM_JS(void, hostTell, (const char* what, int value), { window["lanedashHost"]["tell"](UTF8ToString(what), value); });
EM_JS(void, hostPhase, (const char* phase), { window["lanedashHost"]["phase"](UTF8ToString(phase)); });
// clang-format on

struct PageAds final : AdHost {
  void load(int id, AdFormat format) override { hostLoad(id, format == AdFormat::Interstitial); }
  void show(int id, AdFormat format) override { hostShow(id, format == AdFormat::Interstitial); }
};

PageAds pageAds;
Runtime* runtime = nullptr;
Window* window = nullptr;
// What the portal has heard so far.
struct Told {
  int frames = 0;
  std::string_view phase;
  int best = -1;
  bool panel = false;
} told;

bool panelShown() {
  const GameOverPopupScript* popup = GameOverPopupScript::instance.get();
  return popup && popup->gameOverPanel && popup->gameOverPanel->activeInHierarchy();
}

// Where the player is, as the portal counts play: in a run that moves, in one paused, at its end
// (the game-over panel included), or anywhere else (a replay is watched, not played).
std::string_view phase(Runtime& rt) {
  if (rt.sceneName() != "Game Play" || DailyRun::replaying()) return "menu";
  if (Game::gameState == GameState::Playing) return rt.time().timeScale > 0 ? "run" : "paused";
  if (Game::gameState == GameState::GameOver || panelShown()) return "over";
  return "menu";
}
}  // namespace

extern "C" {
// The portal's answer for the ad `id`, as AdHost::Answer counts them.
EMSCRIPTEN_KEEPALIVE void lanedash_host_ad(int id, int answer) {
  if (runtime && answer >= 0 && answer <= static_cast<int>(AdHost::Answer::Closed)) {
    runtime->ads().answer(id, static_cast<AdHost::Answer>(answer));
  }
}
EMSCRIPTEN_KEEPALIVE void lanedash_host_hold(int held) {
  if (window) window->hold(held != 0);
}
EMSCRIPTEN_KEEPALIVE void lanedash_host_sound(int allowed) {
  if (window) window->allowSound(allowed != 0);
}
}

namespace webhost {
bool present() { return hostPresent() != 0; }

bool keepsSaves(std::string& saved, size_t& limit) {
  char* text = hostSaved();
  if (!text) return false;
  saved = text;
  std::free(text);
  limit = static_cast<size_t>(hostSaveLimit());
  return true;
}

void attach(Runtime& rt, Window& w) {
  runtime = &rt;
  window = &w;
  rt.ads().useHost(&pageAds);
}

void afterFrame(Runtime& rt) {
  if (++told.frames <= 2) hostTell(told.frames == 1 ? "firstFrame" : "ready", 0);
  std::string_view now = phase(rt);
  if (now != told.phase) hostPhase(now.data());
  told.phase = now;
  if (Game::bestScore != told.best) hostTell("score", Game::bestScore);
  told.best = Game::bestScore;
  // The natural break: the game-over panel has just come up.
  bool shown = panelShown() && !DailyRun::replaying();
  if (shown && !told.panel && gecisreklami::instance) gecisreklami::instance->GameOver();
  told.panel = shown;
}
}  // namespace webhost
