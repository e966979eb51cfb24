// The back end a --db value names.
#include "server/leaderboard_store.h"

#include "server/postgres_board.h"
#include "server/sqlite_board.h"

std::unique_ptr<LeaderboardStore> openLeaderboardStore(const std::string& where) {
  if (where.starts_with("postgresql://") || where.starts_with("postgres://")) return openPostgresBoard(where);
  return openSqliteBoard(where);
}
