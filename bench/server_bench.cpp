// The server's replay of a submitted daily run, as a verifier's child plays it: a four-minute run
// with two jetpack flights (tests/recordings/daily_keys_four_minutes.txt) verified in-process.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/daily_date.h"
#include "scenes/game_content.h"
#include "server/verify.h"

// Loads the game content and the recording once, outside the timed loop, so that each iteration
// times only verifyRecording. The verdict carries the number of frames played, which at 60 a
// second gives the run's length and, with the iteration count, the rates. A verdict other than
// accepted marks the benchmark as skipped, with the verdict's reason.
static void BM_VerifyDailyRun(benchmark::State& state) {
  GameContent content;
  std::string error;
  if (!loadGameContent({}, content, error)) state.SkipWithError(error.c_str());
  std::ifstream in(std::string(LANEDASH_TESTS_DIR) + "/recordings/daily_keys_four_minutes.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::string recording = text.str();
  int day = 0;
  parseDate("2026-05-02", day);
  int frames = 0;
  for (auto _ : state) {
    Verdict v = verifyRecording(recording, day, content, ReplayLimits{});
    if (v.outcome != Verdict::Outcome::Accepted) state.SkipWithError(v.reason.c_str());
    frames = v.frames;
  }
  state.counters["run_s"] = frames / 60.0;
  state.counters["runs_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // 14400 frames are 240 s; ten such runs in 2 s of measured time give 1200.
  state.counters["sim_s_per_wall_s"] =
      benchmark::Counter(frames / 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyDailyRun)->Unit(benchmark::kMillisecond);
