// One frame step of a scene of 1000 objects, each with a per-frame component.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/game_object.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"

namespace {
// Writes its object's position on every update, so a step pays for a transform change per object
// as well as for the update call.
struct Spinner : Component {
  COMPONENT(Spinner)
  void update() override {
    Vec3 p = transform().localPosition();
    p.x += static_cast<float>(runtime().time().deltaTime);
    transform().setLocalPosition(p);
  }
};

void BM_FrameStep1000Objects(benchmark::State& state) {
  MemoryStore store;
  Runtime rt(store, 1);
  for (int i = 0; i < 1000; ++i) rt.create("object").add<Spinner>();
  for (int i = 0; i < 10; ++i) rt.step(1.0 / 60.0);  // past the first frames
  uint64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // Read right around the step, so that allocations of the benchmark loop itself stay out of the
    // sum.
    uint64_t before = heapAllocations();
    rt.step(1.0 / 60.0);
    allocations += heapAllocations() - before;
    ++frames;
  }
  // The divisor falls back to 1 when no frame ran; 500 allocations over 250 frames give 2.
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FrameStep1000Objects);
}  // namespace

BENCHMARK_MAIN();
