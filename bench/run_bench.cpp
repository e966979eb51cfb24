// A headless run of "Game Play" with a scripted player: simulated time per wall time, and heap
// allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "core/Game.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {
constexpr double kDt = 1.0 / 60.0;

// Lane changes, jumps and rolls on a fixed rhythm.
void scriptedPlayer(Input& in, int64_t frame) {
  if (frame % 30 == 0) in.pressKey((frame / 30) % 2 ? Key::A : Key::D);
  if (frame % 90 == 45) in.pressKey(Key::W);
  if (frame % 200 == 100) in.pressKey(Key::S);
}

void BM_RunScene(benchmark::State& state) {
  Game::gameState = GameState::None;
  MemoryStore store;
  Runtime rt(store, 1);
  rt.log().setEcho(false);
  GameContent content;
  std::string error;
  loadGameContent({}, content, error);
  installGame(rt, content);
  rt.openScene("Game Play");
  rt.step(kDt);
  rt.find("tapToStart")->get<Button>()->press();
  int64_t frame = 0;
  // Past the first frames and the first roll routine, so the timer list has its working size.
  for (; frame < 600; ++frame) {
    scriptedPlayer(rt.input(), frame);
    rt.step(kDt);
  }
  uint64_t allocations = 0;
  int64_t measured = 0;
  for (auto _ : state) {
    scriptedPlayer(rt.input(), frame++);
    uint64_t before = heapAllocations();
    rt.step(kDt);
    allocations += heapAllocations() - before;
    ++measured;
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(static_cast<double>(measured) * kDt, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(measured ? measured : 1);
}
BENCHMARK(BM_RunScene);
}  // namespace
