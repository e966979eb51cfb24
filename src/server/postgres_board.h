// The leaderboard's back end for scale: PostgreSQL, through libpqxx.
#pragma once

#include <memory>
#include <string>

#include "server/leaderboard_store.h"

// `url` as libpq reads it (postgresql://user@host/db?...). Throws StoreUnavailable.
std::unique_ptr<LeaderboardStore> openPostgresBoard(const std::string& url);
