// Scene registration and what the snapshot and trace show of the game's statics.
#include "scenes/game_scenes.h"

#include "core/Game.h"
#include "core/names.h"
#include "economy/profile_mirrors.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "player/PlayerPowerManager.h"
#include "scenes/game_content.h"
#include "scenes/game_play_scene.h"
#include "scenes/menu_scenes.h"
#include "screens/daily/DailyRun.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/menu/ShopReturn.h"
#include "screens/settings/Settings.h"
#include "track/MagnetObject.h"
#include "track/ObjectPoolingManager.h"

namespace {
// The settings that change a run (the swipe response, assist mode, the keys) come with the profile
// too, so a replay on its recording's profile plays as it was recorded.
void loadMirrors(Runtime& rt) {
  Game::LoadGameSettings();
  loadProfileMirrors(World::active().store());
  loadSettings(rt);
}

void addStatics(Runtime& rt) {
  rt.addStatics("Game", [](FieldWriter& out) {
    out.field("gameState", gameStateName(Game::gameState));
    out.field("bestScore", Game::bestScore);
  });
  for (const ProfileMirror& m : profileMirrors()) {
    rt.addStatics(m.owner, [&m](FieldWriter& out) { out.field(m.name, *m.value); });
  }
  rt.addStatics("pools", [](FieldWriter& out) {
    const ObjectPoolingManager* m = ObjectPoolingManager::instance.get();
    if (!m) return;
    out.field("coin", static_cast<int>(m->coinPool->objectArrayList.size()));
    for (const auto& p : m->obstaclePools) out.field(p.obstacle->poolName, static_cast<int>(p.pool->objectArrayList.size()));
  });
}
}  // namespace

void resetGameStatics() {
  Game::gameState = GameState::None;
  Game::bestScore = 0;
  resetProfileMirrors();
  ShopReturn::requested = ShopReturn::kNone;
  Leaderboard::reset();
  Leaderboard::server.clear();
}

void installGame(Runtime& rt, const GameContent& content) {
  // A daily run or its replay lasts while the run scene does: any other scene ends it, and a
  // change of profile (into a replay's copy, or back) loads the mirrors again.
  rt.addScene({scenes::kMenu, [&content](Runtime& r) {
                 if (DailyRun::Leave(r)) loadMirrors(r);
                 buildMenuScene(r, content.characters, content.missions, content.website);
               }});
  rt.addScene({scenes::kCharacters, [&content](Runtime& r) {
                 if (DailyRun::Leave(r)) loadMirrors(r);
                 buildCharacterScene(r, content.characters);
               }});
  rt.addScene({scenes::kRun, [&content](Runtime& r) {
                 if (DailyRun::EnterRun(r)) loadMirrors(r);
                 buildGamePlay(r, content);
               }});
  addStatics(rt);
  // The mirrors start as in a fresh process, then come from the profile.
  resetProfileMirrors();
  loadMirrors(rt);
  showChosenLanguage(rt, content.strings, content.language);
  // A daily run or its replay belongs to this runtime: its random sequence and profile copy end here.
  rt.onEnd([](Runtime& r) { DailyRun::Leave(r); });
  MagnetObject::magnetOn = [] { return PlayerPowerManager::instance && PlayerPowerManager::instance->isMagnetEnabled; };
  rt.watch("Game.gameState", [] { return std::string(gameStateName(Game::gameState)); });
}
