// A headless run of "Game Play" with a scripted player: simulated time per wall time, and heap
// allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/bot.h"
#include "assets/game_looks.h"
#include "core/Game.h"
#include "economy/counters.h"
#include "frontend/gl/frame_builder.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"
#include "screens/hud/GamePlayGUI.h"

namespace {
constexpr double kDt = 1.0 / 60.0;

// The long run of the track tests: blocks that leave the middle lane free, and a player that stays
// in it, jumping and rolling on a fixed rhythm.
void scriptedPlayer(Input& in, int64_t frame) {
  if (frame % 90 == 45) in.pressKey(Key::W);
  if (frame % 400 == 200) in.pressKey(Key::S);
}

// The game installed on a fresh in-memory profile, its first scene open.
struct BenchGame {
  BenchGame(const std::string& blocks, const char* scene) {
    Game::gameState = GameState::None;
    rt.log().setEcho(false);
    std::string error;
    loadGameContent(blocks, content, error);
    installGame(rt, content);
    rt.openScene(scene);
  }
  MemoryStore store;
  Runtime rt{store, 1};
  GameContent content;
};

// Taps to start and plays a minute of warm-up, in which the pools and the timer list reach their
// working size; returns the next frame's number.
int64_t startScriptedRun(Runtime& rt) {
  rt.step(kDt);
  rt.find("tapToStart")->get<Button>()->press();
  int64_t frame = 0;
  for (; frame < 3600; ++frame) {
    scriptedPlayer(rt.input(), frame);
    rt.step(kDt);
  }
  return frame;
}

void BM_RunScene(benchmark::State& state) {
  BenchGame game(LANEDASH_TESTS_DIR "/fixtures/blocks_middle_free.json", "Game Play");
  Runtime& rt = game.rt;
  int64_t frame = startScriptedRun(rt);
  uint64_t allocations = 0;
  int64_t framesAllocating = 0;
  int64_t measured = 0;
  for (auto _ : state) {
    scriptedPlayer(rt.input(), frame++);
    uint64_t before = heapAllocations();
    rt.step(kDt);
    uint64_t made = heapAllocations() - before;
    allocations += made;
    framesAllocating += made ? 1 : 0;
    ++measured;
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(static_cast<double>(measured) * kDt, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(measured ? measured : 1);
  state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
}
BENCHMARK(BM_RunScene);

// Sets off every effect of the run at once, as often as each can start again: a coin and a
// diamond each frame, the magnet and the shield on and off, the flight's speed lines and flame.
void provokeEffects(int64_t frame) {
  GamePlayGUI::instance->coinsCollected++;
  ElmasControl::elmas++;
  PlayerScript::instance->isJetPackActive = 1;
  PlayerScript::instance->isOrbActive = frame % 20 < 10;
  PlayerPowerManager::instance->isMagnetEnabled = frame % 30 < 15;
}

// The CPU side of a rendered frame of the run: the scene's instances, the camera and the UI laid
// out for a 1280x720 window, with no GPU call. The game step is timed apart, its allocations
// counted apart; with the argument 1 every effect runs.
void BM_RenderBuild(benchmark::State& state) {
  BenchGame game(LANEDASH_TESTS_DIR "/fixtures/blocks_middle_free.json", "Game Play");
  Runtime& rt = game.rt;
  FrameBuilder builder(gameLooks());
  std::vector<unsigned char> atlas;
  std::string error;
  if (!builder.loadFont(atlas, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  int64_t frame = startScriptedRun(rt);
  // A window has drawn the warm-up: the platforms' meshes were built as they were laid.
  builder.build(rt, 1280, 720, PointerState{});
  bool effects = state.range(0) != 0;
  uint64_t allocations = 0, stepAllocations = 0;
  int64_t measured = 0;
  size_t instances = 0, drawCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scriptedPlayer(rt.input(), frame++);
    if (effects) provokeEffects(frame);
    uint64_t stepBefore = heapAllocations();
    rt.step(kDt);
    stepAllocations += heapAllocations() - stepBefore;
    state.ResumeTiming();
    uint64_t before = heapAllocations();
    builder.build(rt, 1280, 720, PointerState{});
    allocations += heapAllocations() - before;
    instances = 0;
    drawCalls = 2 + builder.groups().size();  // the sky, the UI and each group's mesh
    for (MeshId m = 0; m < meshes::kCount; ++m) {
      for (bool far : {false, true}) {
        instances += builder.instances(m, far).size();
        drawCalls += builder.instances(m, far).empty() ? 0 : 1;
      }
    }
    ++measured;
  }
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(measured) * 1e-3,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(measured ? measured : 1);
  state.counters["instances"] = static_cast<double>(instances);
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["step_allocs_per_frame"] = static_cast<double>(stepAllocations) / static_cast<double>(measured ? measured : 1);
}
BENCHMARK(BM_RenderBuild)->Arg(0)->Arg(1);
// The autopilot over many runs, scene reloads included: simulated time per wall time, and heap
// allocations per frame during runs (a reload builds a scene, so its frames are counted apart).
void BM_BotRuns(benchmark::State& state) {
  BenchGame game({}, "MenuScene");
  Runtime& rt = game.rt;
  Bot bot;
  for (int i = 0; i < 3600; ++i) {
    bot.beforeFrame(rt);
    rt.step(kDt);
  }
  uint64_t runAllocations = 0;
  int64_t frames = 0, runFrames = 0;
  for (auto _ : state) {
    bot.beforeFrame(rt);
    bool playing = Game::gameState == GameState::Playing;
    uint64_t before = heapAllocations();
    rt.step(kDt);
    if (playing && Game::gameState == GameState::Playing) {
      runAllocations += heapAllocations() - before;
      ++runFrames;
    }
    ++frames;
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(static_cast<double>(frames) * kDt, benchmark::Counter::kIsRate);
  state.counters["allocs_per_run_frame"] = static_cast<double>(runAllocations) / static_cast<double>(runFrames ? runFrames : 1);
  state.counters["runs"] = bot.report().runs;
}
BENCHMARK(BM_BotRuns)->MinTime(3);
}  // namespace
