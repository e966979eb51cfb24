// The leaderboard's embedded back end: one SQLite file.
#pragma once

#include <memory>
#include <string>

#include "server/leaderboard_store.h"

// Makes the file's folder when missing. Throws StoreUnavailable.
std::unique_ptr<LeaderboardStore> openSqliteBoard(const std::string& path);
