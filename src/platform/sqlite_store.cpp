// The desktop profile: one SQLite file (WAL, synchronous NORMAL), each set-int its own transaction.
#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/preference_store.h"

namespace {
namespace fs = std::filesystem;

constexpr int kApplicationId = 0x4C4E4453;  // "LNDS"

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  bool ok() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

int queryInt(sqlite3* db, const char* sql, bool& ok) {
  Statement s(db, sql);
  ok = s.ok() && sqlite3_step(s.get()) == SQLITE_ROW;
  return ok ? sqlite3_column_int(s.get(), 0) : 0;
}

// A profile is a SQLite file that passes its integrity check, carries our application id and has
// the profile table with its two columns. A sound file with no tables at all is a profile whose
// creation was cut short (nothing was ever stored in it), and is used as it is.
bool isValidProfile(const std::string& path) {
  sqlite3* db = nullptr;
  // Read-write: a process killed after a commit leaves it in the write-ahead log, and only a
  // connection that may write can recover the log (a read-only one fails and the sound file
  // would be judged broken).
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  bool valid = rc == SQLITE_OK;
  if (valid) {
    Statement check(db, "PRAGMA quick_check");
    std::vector<std::string> rows;
    while (check.ok() && (rc = sqlite3_step(check.get())) == SQLITE_ROW) {
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
    }
    valid = check.ok() && rc == SQLITE_DONE && rows == std::vector<std::string>{"ok"};
  }
  bool ok = false;
  bool empty = valid && queryInt(db, "SELECT count(*) FROM sqlite_schema", ok) == 0 && ok;
  if (valid && !empty) valid = queryInt(db, "PRAGMA application_id", ok) == kApplicationId && ok;
  if (valid && !empty) {
    Statement columns(db, "SELECT group_concat(name, ',') FROM pragma_table_info('profile')");
    valid = columns.ok() && sqlite3_step(columns.get()) == SQLITE_ROW &&
            sqlite3_column_type(columns.get(), 0) == SQLITE_TEXT &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0))) == "key,value";
  }
  sqlite3_close(db);
  return valid;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Moves the bad file (and its journal files) aside; never overwrites an earlier copy.
bool keepAside(const std::string& path, std::string& kept) {
  std::string base = path + ".corrupt-" + utcStamp();
  kept = base;
  for (int n = 2; fs::exists(kept); ++n) kept = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, kept, ec);
  if (ec) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, kept + suffix, ec);
  }
  return true;
}

class SqliteStore final : public PreferenceStore {
 public:
  SqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  ~SqliteStore() override {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(clear_);
    sqlite3_close(db_);
  }

  std::string open(const std::function<void(const std::string&)>& warn) {
    // The table and the application id come in one transaction, so a kill leaves both or neither.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL") || !exec(db_, "BEGIN") ||
        !exec(db_, "CREATE TABLE IF NOT EXISTS profile(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") ||
        !setApplicationId() || !exec(db_, "COMMIT")) {
      return "cannot write the profile " + path_ + ": " + sqlite3_errmsg(db_);
    }
    sqlite3_prepare_v2(db_, "INSERT INTO profile(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert_, nullptr);
    sqlite3_prepare_v2(db_, "DELETE FROM profile", -1, &clear_, nullptr);
    if (!upsert_ || !clear_) return "cannot use the profile " + path_ + ": " + sqlite3_errmsg(db_);
    loadAll(warn);
    return {};
  }

 protected:
  bool persist(std::string_view key, int value) override {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, value);
    return report(sqlite3_step(upsert_) == SQLITE_DONE);
  }

  bool persistDeleteAll() override {
    sqlite3_reset(clear_);
    return report(sqlite3_step(clear_) == SQLITE_DONE);
  }

 private:
  bool setApplicationId() {
    bool ok = false;
    if (queryInt(db_, "PRAGMA application_id", ok) == kApplicationId && ok) return true;
    return exec(db_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
  }

  void loadAll(const std::function<void(const std::string&)>& warn) {
    Statement rows(db_, "SELECT key, value FROM profile ORDER BY key");
    while (rows.ok() && sqlite3_step(rows.get()) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0)));
      sqlite3_int64 v = sqlite3_column_int64(rows.get(), 1);
      if (sqlite3_column_type(rows.get(), 1) != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) {
        warn("profile " + path_ + ": the value of \"" + key + "\" is not a 32-bit integer; it reads as absent");
        continue;
      }
      load(std::move(key), static_cast<int>(v));
    }
  }

  bool report(bool ok) {
    if (!ok && !failed_) {
      std::fprintf(stderr, "[warning] profile %s: a write failed (%s); values hold until the game quits\n",
                   path_.c_str(), sqlite3_errmsg(db_));
      failed_ = true;
    }
    return ok;
  }

  sqlite3* db_;
  std::string path_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  bool failed_ = false;
};
}  // namespace

StoreOpenResult openSqliteStore(const std::string& path, const std::function<void(const std::string&)>& warn) {
  std::error_code ec;
  fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) return {nullptr, "cannot create the profile folder " + folder.string() + ": " + ec.message()};
  }
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !isValidProfile(path)) {
    std::string kept;
    if (!keepAside(path, kept)) return {nullptr, "cannot move the invalid profile " + path + " aside"};
    warn("profile " + path + " is not a valid profile: kept it as " + kept + " and started a fresh profile");
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::string error = "cannot open the profile " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return {nullptr, error};
  }
  auto store = std::make_unique<SqliteStore>(db, path);
  std::string error = store->open(warn);
  if (!error.empty()) return {nullptr, error};
  return {std::move(store), {}};
}
