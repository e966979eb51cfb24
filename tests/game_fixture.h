// The real game in-process: the scenes installed, the statics fresh, the trace captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "core/Game.h"
#include "economy/SeviyeKontrol.h"
#include "economy/ShopManager.h"
#include "economy/counters.h"
#include "economy/profile_mirrors.h"
#include "player/PlayerCollisionDetector.h"
#include "player/PlayerScript.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/menu/ShopReturn.h"

// The process-wide statics as a fresh process has them.
inline void resetStatics() {
  Game::gameState = GameState::None;
  Game::bestScore = 0;
  Game::assistBestScore = 0;
  resetProfileMirrors();
  ShopReturn::requested = ShopReturn::kNone;
}

// The fixture's profile: in memory, each save it is sent shown to `onSave`, which may refuse it
// with a reason.
class FixtureStore final : public PreferenceStore {
 public:
  std::function<std::string(std::span<const Write>)> onSave;

 protected:
  std::string persist(std::span<const Write> writes) override { return onSave ? onSave(writes) : std::string(); }
  bool persistDeleteAll() override { return true; }
};

struct GameFixture : ::testing::Test {
  static constexpr double kDt = 1.0 / 60.0;

  // A fixture may run its scenes on other blocks than the shipped ones.
  explicit GameFixture(const std::string& blocksFile = {}) {
    resetGameStatics();
    sink = open_memstream(&traceData, &traceSize);
    rt.trace().setSink(sink);
    rt.log().setEcho(false);
    std::string error;
    EXPECT_TRUE(loadGameContent(blocksFile, content, error)) << error;
    installGame(rt, content);
    rt.setStrict(true);
  }
  ~GameFixture() override {
    rt.trace().setSink(nullptr);
    std::fclose(sink);
    std::free(traceData);
  }

  void open(const char* scene) {
    rt.openScene(scene);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.step(kDt);
  }
  void runUntil(GameState state, int most = 60 * 120) {
    for (int i = 0; i < most && Game::gameState != state; ++i) frames(1);
  }
  // A daily run from the menu to its result, untouched into what comes, then the menu again; the
  // score it ended with.
  int playDaily() {
    tap("DailyButton");
    frames(2);
    tap("tapToStart");
    runUntil(GameState::GameOver);
    int score = GamePlayGUI::instance->score;
    runUntil(GameState::Start);
    tap("GameOverMenuButton");
    frames(2);
    return score;
  }
  // An object of this name, shown or not (a closed panel's too), that is not being removed; where
  // several share the name (the pages of one shop repeat their tabs), the shown one.
  GameObject* any(const std::string& name) {
    if (GameObject* o = shownObject(name)) return o;
    for (const auto& o : rt.objects()) {
      if (o->name() == name && !o->pendingDestroy()) return o.get();
    }
    return nullptr;
  }
  // Shown: an object of this name that is active, its parents too, and not being removed.
  GameObject* shownObject(const std::string& name) {
    for (const auto& o : rt.objects()) {
      if (o->name() == name && o->activeInHierarchy() && !o->pendingDestroy()) return o.get();
    }
    return nullptr;
  }
  bool shown(const std::string& name) { return shownObject(name) != nullptr; }
  std::string text(const std::string& name) { return any(name)->get<Label>()->text(); }
  // The shown button pressed at once, outside the input phase.
  void press(const std::string& button) {
    GameObject* o = shownObject(button);
    ASSERT_NE(o, nullptr) << "no button " << button << " shown";
    o->get<Button>()->press();
  }
  // A press as a finger gives it: an event of the next frame's input phase, which a recording
  // sees; that frame runs.
  void tap(const std::string& button) {
    rt.input().pressButton(button);
    frames(1);
  }
  // The runner meets an object with this tag, as its contact rules see it.
  void runnerTouches(const char* tag) {
    GameObject& other = rt.create(std::string("touched ") + tag);
    other.setTag(tag);
    PlayerScript::instance->gameObject().get<PlayerCollisionDetector>()->onTriggerEnter(other);
  }
  // The trace written since the last call.
  std::string traceSinceLastRead() {
    std::fflush(sink);
    std::string all(traceData, traceSize);
    std::string fresh = all.substr(readOffset);
    readOffset = all.size();
    return fresh;
  }

  GameContent content;
  FixtureStore store;
  Runtime rt{store, 1};
  std::FILE* sink = nullptr;
  char* traceData = nullptr;
  size_t traceSize = 0;
  size_t readOffset = 0;
};
