// The desktop's profile: one SQLite file per profile, held by one process at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/preference_store.h"

// Opens (or creates) the SQLite profile at `path` and holds it for this process alone (a lock on
// NAME.lock beside it) until the store is destroyed. A file that SQLite reports is not a database,
// is damaged, or whose schema is not a profile's is kept beside as NAME.corrupt-<UTC timestamp>
// (with its -wal and -shm) and a fresh profile starts; warnings go to `warn`. Anything that only
// stops the file from being used now (another game holding it, a lock held past a few seconds, a
// full disk, a read-only file or folder) is an error and leaves the file as it is.
StoreOpenResult openSqliteStore(const std::string& path, const std::function<void(const std::string&)>& warn);

// The files a SQLite profile at `path` is made of: the file, its -wal and -shm, and its lock file.
std::vector<std::string> sqliteProfileFiles(const std::string& path);
