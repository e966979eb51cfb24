// The snapshot of a profile of many keys (a dump, an expect): its cost per key stays the same as the
// profile grows, so a tampered profile of a hundred thousand keys cannot stall a script.
#include <benchmark/benchmark.h>

#include "app/snapshot.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "scenes/game_content.h"
#include "scenes/game_scenes.h"

namespace {
// A store that holds what it is given, for profiles of any size.
class BigStore final : public PreferenceStore {
 public:
  explicit BigStore(int keys) {
    for (int i = 0; i < keys; ++i) load("key " + std::to_string(i), i);
  }

 protected:
  std::string persist(std::span<const Write>) override { return {}; }
  bool persistDeleteAll() override { return true; }
};

void BM_SnapshotOfProfileKeys(benchmark::State& state) {
  BigStore store(static_cast<int>(state.range(0)));
  Runtime rt(store, 1);
  rt.log().setEcho(false);
  GameContent content;
  std::string error;
  loadGameContent({}, content, error);
  installGame(rt, content);
  rt.openScene("MenuScene");
  rt.step(1.0 / 60.0);
  for (auto _ : state) benchmark::DoNotOptimize(snapshotJson(rt, "dump"));
  // Seconds of CPU per key of the profile.
  state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SnapshotOfProfileKeys)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);
}  // namespace
