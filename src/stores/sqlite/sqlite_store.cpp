// The desktop profile: one SQLite file (WAL, synchronous NORMAL), each save its own transaction,
// held by one game at a time through a lock file beside it and a lock on the file itself.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <span>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/input_text.h"
#include "stores/sqlite/sqlite_store.h"

namespace {
namespace fs = std::filesystem;

constexpr int kApplicationId = 0x4C4E4453;  // "LNDS"
// How long another program (a backup, the sqlite3 shell) may hold the file before the game gives up.
constexpr int kBusyMilliseconds = 3000;

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  // The result of the last step (or of the preparation, when it failed).
  int step() { return rc_ = stmt_ ? sqlite3_step(stmt_) : rc_; }
  int rc() const { return rc_; }
  std::string text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : "";
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

// What opening found. Only the second kind of file is ever moved; the third is left as it is.
struct Verdict {
  enum Kind { Profile, NotAProfile, Unusable } kind = Profile;
  std::string text;  // why it is not a profile, or the message of the refusal
};

// The session lock: while one game holds it, a second is refused. It is taken on the lock file
// beside the profile, which stands for the profile before the file exists, and on the profile file
// itself, which every name of the file reaches (a hard link too). The kernel lets go of both when
// the process ends, however it ends.
class SessionLock {
 public:
  ~SessionLock() {
    for (int fd : fds_) close(fd);
  }
  // Empty once held, otherwise what stops it.
  std::string takeLockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      int error = errno;
      bool readOnly = error == EACCES || error == EROFS || error == EPERM;
      return "cannot create its lock file " + path + (readOnly ? ": the folder is read-only (" : " (") + std::strerror(error) + ")";
    }
    return hold(fd, path);
  }
  // A lock needs no write access: a read-only profile is found and named later, by SQLite, as is
  // something that is no file (a pipe, which this open does not wait on).
  std::string takeProfile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot open " + path + " (" + std::strerror(errno) + ")";
    return hold(fd, path);
  }

 private:
  std::string hold(int fd, const std::string& path) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fds_.push_back(fd);
      return {};
    }
    int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return "it is in use by another game or program; only one game at a time can use a profile";
    return "cannot lock " + path + " (" + std::strerror(error) + ")";
  }

  // Closed only after SQLite has closed the profile: closing any descriptor of a file drops the
  // process's locks on it, SQLite's own among them.
  std::vector<int> fds_;
};

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Moves the file and its -wal and -shm aside together, so the copy stays readable where it is;
// never overwrites an earlier copy. `kept` names what was moved.
bool keepAside(const std::string& path, std::string& kept, std::string& error) {
  std::string base = path + ".corrupt-" + utcStamp(), target = base;
  for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
  std::string logs;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ec;
    if (*suffix && !fs::exists(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, ec);
    if (ec) {
      error = "cannot move the invalid profile " + path + suffix + " aside: " + ec.message();
      return false;
    }
    if (*suffix) logs += std::string(logs.empty() ? "" : " and ") + suffix;
  }
  kept = target + (logs.empty() ? "" : " (with its " + logs + ")");
  return true;
}

class SqliteStore final : public PreferenceStore {
 public:
  explicit SqliteStore(std::string path) : path_(std::move(path)) {}
  ~SqliteStore() override {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(clear_);
    sqlite3_close(db_);
  }

  // Empty when the profile is open and loaded, otherwise why it cannot be used.
  std::string open(const std::function<void(const std::string&)>& warn) {
    if (std::string held = lock_.takeLockFile(sqliteProfileFiles(path_).back()); !held.empty()) return refusal(held);
    std::error_code ec;
    bool existed = fs::exists(path_, ec);
    // Only a file this open made may be removed again; one it cannot see is not taken for absent.
    if (ec) return refusal(ec.message());
    if (existed) {
      if (std::string held = lock_.takeProfile(path_); !held.empty()) return refusal(held);
      Verdict found = inspect();
      if (found.kind == Verdict::Unusable) return found.text;
      if (found.kind == Verdict::NotAProfile) {
        sqlite3_close(db_);
        db_ = nullptr;
        std::string kept, error;
        if (!keepAside(path_, kept, error)) return error;
        warn("profile " + path_ + " is not a valid profile (" + found.text + "): kept it as " + kept +
             " and started a fresh profile");
        existed = false;
      }
    }
    std::string error = prepare(existed);
    if (error.empty() && !existed) {
      if (std::string held = lock_.takeProfile(path_); !held.empty()) error = refusal(held);
    }
    if (error.empty()) error = loadAll(warn);
    if (!error.empty() && !existed) removeFresh();
    return error;
  }

 protected:
  std::string persist(std::span<const Write> writes) override {
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < writes.size(); ++i) {
      sqlite3_reset(upsert_);
      sqlite3_bind_text(upsert_, 1, writes[i].key.data(), static_cast<int>(writes[i].key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(upsert_, 2, writes[i].value);
      ok = sqlite3_step(upsert_) == SQLITE_DONE;
    }
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) return {};
    int rc = sqlite3_extended_errcode(db_);
    int system = sqlite3_system_errno(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return failureWords(rc, system);
  }

  bool persistDeleteAll() override {
    sqlite3_reset(clear_);
    return report(sqlite3_step(clear_) == SQLITE_DONE);
  }

 private:
  bool openDb(int flags) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (db_) sqlite3_busy_timeout(db_, kBusyMilliseconds);
    return rc == SQLITE_OK;
  }

  std::string refusal(const std::string& why) const { return "cannot use the profile " + path_ + ": " + why; }

  // Why SQLite could not do `doing`, in words that say what the player can do about it.
  std::string unusable(const char* doing, int rc) const {
    int primary = rc & 0xff, system = db_ ? sqlite3_system_errno(db_) : 0;
    std::string file = "the profile " + path_;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
      return file + " is locked by another program (waited " + std::to_string(kBusyMilliseconds / 1000) +
             " s); close it and start again";
    }
    if (primary == SQLITE_FULL || system == ENOSPC || system == EDQUOT) {
      return "cannot " + std::string(doing) + " " + file + ": the disk is full; free some space and start again";
    }
    if (primary == SQLITE_READONLY || system == EROFS || system == EACCES || system == EPERM) {
      return "cannot " + std::string(doing) + " " + file + ": the file or its folder is read-only (" +
             (system ? std::strerror(system) : sqlite3_errstr(rc)) + ")";
    }
    return "cannot " + std::string(doing) + " " + file + ": " + sqlite3_errstr(rc) +
           (system ? std::string(" (") + std::strerror(system) + ")" : "");
  }

  // Why a save failed, in a player's words.
  static std::string failureWords(int rc, int system) {
    int primary = rc & 0xff;
    if (primary == SQLITE_FULL || system == ENOSPC || system == EDQUOT) return "the disk is full";
    if (primary == SQLITE_READONLY || system == EROFS || system == EACCES || system == EPERM) return "the profile is read-only";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "the profile is locked by another program";
    return sqlite3_errstr(rc);
  }

  // Reads the existing file without writing to it: whether it is a profile, is not one, or cannot be
  // read now. The connection stays open for use when it is a profile.
  Verdict inspect() {
    if (!openDb(SQLITE_OPEN_READWRITE)) return {Verdict::Unusable, unusable("open", sqlite3_extended_errcode(db_))};
    // A file that turns out not to be a profile keeps its log as it is, to move aside with it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Statement check(db_, "PRAGMA quick_check");
    std::vector<std::string> rows;
    while (check.step() == SQLITE_ROW) rows.push_back(check.text(0));
    int primary = check.rc() & 0xff;
    if (primary == SQLITE_NOTADB) return {Verdict::NotAProfile, "not a SQLite database"};
    if (primary == SQLITE_CORRUPT || (check.rc() == SQLITE_DONE && rows != std::vector<std::string>{"ok"})) {
      return {Verdict::NotAProfile, "damaged: " + printable(rows.empty() ? sqlite3_errstr(check.rc()) : rows[0])};
    }
    if (check.rc() != SQLITE_DONE) return {Verdict::Unusable, unusable("read", check.rc())};
    Verdict schema = checkSchema();
    if (schema.kind != Verdict::Profile) return schema;
    if (sqlite3_db_readonly(db_, "main") == 1) return {Verdict::Unusable, unusable("write", SQLITE_READONLY)};
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
  }

  // A profile carries our application id and a table "profile" of the columns key (its primary key)
  // and value. A sound file with no tables at all is a profile whose creation was cut short
  // (nothing was ever stored in it), and is used as it is.
  Verdict checkSchema() {
    Statement objects(db_,
                      "SELECT count(*), (SELECT type FROM sqlite_schema WHERE name = 'profile' COLLATE NOCASE) FROM sqlite_schema");
    if (objects.step() != SQLITE_ROW) return {Verdict::Unusable, unusable("read", objects.rc())};
    if (sqlite3_column_int(objects.get(), 0) == 0) return {};
    Statement id(db_, "PRAGMA application_id");
    if (id.step() != SQLITE_ROW) return {Verdict::Unusable, unusable("read", id.rc())};
    if (sqlite3_column_int(id.get(), 0) != kApplicationId) return {Verdict::NotAProfile, "made by another program"};
    std::string type = objects.text(1);
    if (type != "table") {
      return {Verdict::NotAProfile, type.empty() ? "no table \"profile\"" : "\"profile\" is not a table but a " + type};
    }
    Statement columns(db_, "SELECT group_concat(name || ':' || pk, ',') FROM pragma_table_info('profile')");
    if (columns.step() != SQLITE_ROW) return {Verdict::Unusable, unusable("read", columns.rc())};
    if (columns.text(0) != "key:1,value:0") return {Verdict::NotAProfile, "its table is not (key primary key, value)"};
    return {};
  }

  std::string prepare(bool existed) {
    if (!db_ && !openDb(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return unusable("create", sqlite3_extended_errcode(db_));
    // The table and the application id come in one transaction, so a kill leaves both or neither
    // (closing the connection rolls back one cut short). The write lock is taken first, so a
    // program writing the file is waited for here. Setting the id writes a page even when it is
    // set already: a disk that cannot take one write is found now, before a session whose progress
    // could not be kept.
    std::string id = "PRAGMA application_id=" + std::to_string(kApplicationId);
    const char* steps[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "BEGIN IMMEDIATE",
                           "CREATE TABLE IF NOT EXISTS profile(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                           id.c_str(), "COMMIT"};
    for (const char* sql : steps) {
      if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return unusable(existed ? "write" : "create", sqlite3_extended_errcode(db_));
      }
    }
    int rc = sqlite3_prepare_v2(
        db_, "INSERT INTO profile(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1,
        &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM profile", -1, &clear_, nullptr);
    return rc == SQLITE_OK ? "" : unusable("use", rc);
  }

  // A row whose key is not UTF-8 text (NULL, a number, a blob, broken bytes) cannot be any key the
  // game asks for: it is skipped, with one warning for all of them.
  std::string loadAll(const std::function<void(const std::string&)>& warn) {
    Statement rows(db_, "SELECT key, value FROM profile ORDER BY key");
    int skipped = 0;
    while (rows.step() == SQLITE_ROW) {
      // The types first: reading a column converts it.
      bool textKey = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT;
      bool integer = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
      std::string key = rows.text(0);
      sqlite3_int64 v = sqlite3_column_int64(rows.get(), 1);
      if (!textKey || !isUtf8(key)) {
        ++skipped;
      } else if (!integer || v < INT_MIN || v > INT_MAX) {
        warn("profile " + path_ + ": the value of " + inQuotes(key) + " is not a 32-bit integer; it reads as absent");
      } else {
        load(std::move(key), static_cast<int>(v));
      }
    }
    // A profile read in part would have its missing totals written over as if they were 0.
    if (rows.rc() != SQLITE_DONE) return unusable("read", rows.rc());
    if (skipped) {
      warn("profile " + path_ + ": skipped " + std::to_string(skipped) + (skipped == 1 ? " row" : " rows") +
           " whose key is not UTF-8 text; the rest of the profile is kept");
    }
    return {};
  }

  // A profile this open created and could not finish: nothing of it is left behind.
  void removeFresh() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(clear_);
    upsert_ = clear_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path_ + suffix, ec);
  }

  bool report(bool ok) {
    if (!ok && !failed_) {
      std::fprintf(stderr, "[warning] profile %s: a write failed (%s); values hold until the game quits\n",
                   path_.c_str(), sqlite3_errmsg(db_));
      failed_ = true;
    }
    return ok;
  }

  std::string path_;
  SessionLock lock_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  bool failed_ = false;
};
}  // namespace

std::vector<std::string> sqliteProfileFiles(const std::string& path) {
  // The lock stands beside the real file, so a link to the profile finds the same lock.
  std::error_code ec;
  fs::path real = fs::weakly_canonical(path, ec);
  return {path, path + "-wal", path + "-shm", (ec ? path : real.string()) + ".lock"};
}

StoreOpenResult openSqliteStore(const std::string& path, const std::function<void(const std::string&)>& warn) {
  std::error_code ec;
  fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) return {nullptr, "cannot create the profile folder " + folder.string() + ": " + ec.message()};
  }
  auto store = std::make_unique<SqliteStore>(path);
  std::string error = store->open(warn);
  if (!error.empty()) return {nullptr, error};
  return {std::move(store), {}};
}
