// The leaderboard's storage, the same cases on both back ends: a player's best of the day kept with
// its recording and a worse run changing only the name, ranks best first with ties to the earlier
// run, the top and the rows around a player, and a schema opened again without its steps taken twice.
#include <sqlite3.h>

#include "server_fixture.h"

using namespace leaderboard_test;

namespace {
struct Board : ::testing::TestWithParam<Backend> {
  TempFolder folder;
  std::string at = boardAt(GetParam(), folder);
  std::unique_ptr<LeaderboardStore> board = openLeaderboardStore(at);
};

std::string player(int n) {
  char id[40];
  std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
  return id;
}
}  // namespace

TEST_P(Board, KeepsEachPlayersBestAndRanksTiesByTheEarlierRun) {
  const int day = 20810;
  struct Step {
    int player;
    const char* name;
    int score;
    Submitted expected;
  };
  const Step steps[] = {
      {1, "Ayla", 300, {300, 1, true}},
      {2, "Kaan", 500, {500, 1, true}},
      {3, "Mert", 300, {300, 3, true}},    // as good as Ayla's, later: below her
      {1, "Ayla K", 200, {300, 2, false}}, // worse: her best stays, her name changes
      {3, "Mert", 301, {301, 2, true}},
      {1, "Ayla", 300, {300, 3, false}},   // as good as her best is no new best
      {4, "Deniz", 999, {999, 1, true}},
  };
  for (const Step& s : steps) {
    Submitted got = board->submit(day, player(s.player), s.name, s.score, "run " + std::to_string(s.score));
    EXPECT_EQ(got.score, s.expected.score) << s.name << " " << s.score;
    EXPECT_EQ(got.rank, s.expected.rank) << s.name << " " << s.score;
    EXPECT_EQ(got.best, s.expected.best) << s.name << " " << s.score;
  }
  std::vector<RankedRun> top = board->top(day, 10);
  ASSERT_EQ(top.size(), 4u);
  const char* names[] = {"Deniz", "Kaan", "Mert", "Ayla"};
  const int scores[] = {999, 500, 301, 300};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(top[i].rank, i + 1);
    EXPECT_EQ(top[i].name, names[i]);
    EXPECT_EQ(top[i].score, scores[i]);
  }
  std::optional<StoredRun> ayla = board->stored(day, player(1));
  ASSERT_TRUE(ayla);
  EXPECT_EQ(ayla->score, 300);
  EXPECT_EQ(ayla->recording, "run 300");
  EXPECT_EQ(board->top(day, 2).size(), 2u);
  EXPECT_TRUE(board->top(day + 1, 10).empty()) << "another day is another board";
  EXPECT_FALSE(board->standing(day + 1, player(1)));
}

TEST_P(Board, APlayersStandingHasTheFiveRowsAboveAndBelow) {
  const int day = 20811;
  for (int n = 1; n <= 30; ++n) board->submit(day, player(n), "P" + std::to_string(n), 1000 - 10 * n, "");
  struct Case {
    int player;
    int rank;
    int firstRank, lastRank;
  };
  const Case cases[] = {{1, 1, 1, 6}, {3, 3, 1, 8}, {15, 15, 10, 20}, {30, 30, 25, 30}};
  for (const Case& c : cases) {
    std::optional<Standing> s = board->standing(day, player(c.player));
    ASSERT_TRUE(s) << c.player;
    EXPECT_EQ(s->own.rank, c.rank);
    EXPECT_EQ(s->own.score, 1000 - 10 * c.player);
    ASSERT_FALSE(s->around.empty());
    EXPECT_EQ(s->around.front().rank, c.firstRank) << c.player;
    EXPECT_EQ(s->around.back().rank, c.lastRank) << c.player;
    for (const RankedRun& r : s->around) EXPECT_EQ(r.name, "P" + std::to_string(r.rank));
  }
}

TEST_P(Board, OpensAgainWithItsRowsAndWithoutTakingASchemaStepTwice) {
  board->submit(20812, player(7), "Kaan", 42, "kept");
  board.reset();
  board = openLeaderboardStore(at);
  std::optional<StoredRun> kept = board->stored(20812, player(7));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->recording, "kept");
  if (GetParam() == Backend::Postgres) {
    pqxx::connection c(at);
    EXPECT_EQ(pqxx::work(c).exec1("SELECT count(*) FROM schema_migrations")[0].as<int>(), 2);
  } else {
    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_open_v2(at.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_prepare_v2(db, "SELECT count(*) FROM schema_migrations", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 2);
    sqlite3_finalize(count);
    sqlite3_close(db);
  }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, Board, ::testing::Values(Backend::Sqlite, Backend::Postgres), backendName);
