// The autopilot's soak: many runs in a row with nothing growing, no error lines, and the profile
// holding exactly what the runs earned.
#include <unistd.h>

#include <cstdio>

#include "app/bot.h"
#include "game_fixture.h"

namespace {
// Resident memory of this process in bytes.
long residentBytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * sysconf(_SC_PAGESIZE);
}
}  // namespace

TEST_F(GameFixture, TheBotPlaysHalfAnHourOfRunsWithNothingGrowing) {
  rt.trace().setSink(nullptr);  // half an hour of trace would only fill memory
  open("MenuScene");
  Bot bot;
  long afterFirstRun = 0;
  constexpr int64_t kFrames = 60 * 60 * 30;
  for (int64_t i = 0; i < kFrames; ++i) {
    bot.beforeFrame(rt);
    rt.step(kDt);
    if (bot.report().runs == 1 && afterFirstRun == 0) afterFirstRun = residentBytes();
  }
  const BotReport& r = bot.report();
  ASSERT_GE(r.runs, 5);
  EXPECT_EQ(rt.log().errorLines(), 0);
  EXPECT_LT(residentBytes() - afterFirstRun, 1 << 20) << "resident memory after the first run";
  EXPECT_LE(r.mostObjects, 400u) << "objects at a run's start stay bounded";
  EXPECT_EQ(store.getInt("Best Score"), r.bestScore);
  // Coins of a run reach the profile at its game over; a run still going at the end adds none.
  EXPECT_EQ(store.getInt("Coins"), r.coins);
  EXPECT_GT(r.runSeconds / r.runs, 20.0) << "the bot survives a while";
}
