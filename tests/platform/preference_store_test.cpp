// The profile store: one table of semantics on both backends, durability under kill -9, one table
// of the files and places a profile may be found in, values that are not 32-bit integers,
// unusable folders.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <span>

#include "platform/preference_store.h"
#include "stores/sqlite/sqlite_store.h"

namespace fs = std::filesystem;

namespace {
// A folder of its own for each test, removed with all it holds. Declare it before any store inside
// it: locals are destroyed in reverse order, so the store closes before its files go.
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/lanedash-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Shared by the tests that open stores through collect, so a test that checks it must clear it
// first.
std::vector<std::string> warnings;

std::string keyName(int i) { return "k" + std::to_string(i); }
void collect(const std::string& w) { warnings.push_back(w); }

// A failed open fails the test but doesn't stop it: the caller then gets a null pointer.
std::unique_ptr<PreferenceStore> openFile(const fs::path& p) {
  StoreOpenResult r = openSqliteStore(p.string(), collect);
  EXPECT_TRUE(r.store) << r.error;
  return std::move(r.store);
}

// Writes to the file behind the store's back, to plant rows and schemas setInt would never make.
// SQLite creates the file if it isn't there. The ASSERTs leave only this function, not the test
// that called it.
void sql(const fs::path& p, const char* statement) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct Case {
  const char* name;
  std::function<void(PreferenceStore&)> act;
  std::map<std::string, int> want;  // the whole profile afterwards
};

// Each act makes its own checks while the store is open; `want` is compared with the whole profile
// afterwards, so a stray key fails the case too.
std::vector<Case> cases() {
  return {
      {"absent key reads 0 and the default", [](PreferenceStore& s) {
         EXPECT_EQ(s.getInt("Coins"), 0);
         EXPECT_EQ(s.getInt("Coins", 7), 7);
         EXPECT_FALSE(s.hasKey("Coins"));
       }, {}},
      {"set then get", [](PreferenceStore& s) {
         s.setInt("Coins", 300);
         EXPECT_EQ(s.getInt("Coins"), 300);
         EXPECT_EQ(s.getInt("Coins", 7), 300);
         EXPECT_TRUE(s.hasKey("Coins"));
       }, {{"Coins", 300}}},
      {"overwrite and the 32-bit limits", [](PreferenceStore& s) {
         s.setInt("Elmas", 1);
         s.setInt("Elmas", INT_MAX);
         s.setInt("Best Score", INT_MIN);
       }, {{"Elmas", INT_MAX}, {"Best Score", INT_MIN}}},
      {"keys are exact, case and spaces included", [](PreferenceStore& s) {
         s.setInt("Best Score", 5);
         EXPECT_FALSE(s.hasKey("best score"));
         EXPECT_FALSE(s.hasKey("BestScore"));
       }, {{"Best Score", 5}}},
      {"delete-all empties the profile", [](PreferenceStore& s) {
         s.setInt("Coins", 1);
         s.setInt("MgnSv", 10);
         s.deleteAll();
         EXPECT_FALSE(s.hasKey("Coins"));
         s.setInt("Best Score", 0);
       }, {{"Best Score", 0}}},
      {"a key with quotes is only a key", [](PreferenceStore& s) {
         s.setInt("x'); DROP TABLE profile; --", 3);
       }, {{"x'); DROP TABLE profile; --", 3}}},
  };
}

// The parameter is true for the SQLite file and false for the store in memory.
class StoreSemantics : public ::testing::TestWithParam<bool> {};
}  // namespace

TEST_P(StoreSemantics, Table) {
  bool onFile = GetParam();
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::path file = dir.path / "profile.db";
    std::unique_ptr<PreferenceStore> store = onFile ? openFile(file) : std::make_unique<MemoryStore>();
    c.act(*store);
    // Copied into an ordered map, so the comparison with `want` doesn't hang on how the store
    // keeps its values.
    std::map<std::string, int> got(store->values().begin(), store->values().end());
    EXPECT_EQ(got, c.want);
    if (!onFile) continue;
    // Closed before the file is opened again, so the values compared next can only have come from
    // disk.
    store.reset();
    std::unique_ptr<PreferenceStore> reopened = openFile(file);
    std::map<std::string, int> again(reopened->values().begin(), reopened->values().end());
    EXPECT_EQ(again, c.want) << "after reopening";
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqliteStore, AnUnchangedValueWritesNothing) {
  TempDir dir;
  fs::path file = dir.path / "p.db";
  auto store = openFile(file);
  store->setInt("Coins", 5);
  // New commits are appended to the write-ahead log, so its size tells whether anything was
  // written. The first setInt has already put the log there.
  fs::path wal = file.string() + "-wal";
  auto changes = [&] { return fs::file_size(wal); };
  auto before = changes();
  for (int i = 0; i < 50; ++i) store->setInt("Coins", 5);
  EXPECT_EQ(changes(), before);
}

namespace {
// A backend that keeps each save it is sent, or refuses every one with `failure` while that is set.
class Backend final : public PreferenceStore {
 public:
  std::string failure;
  std::vector<std::vector<std::pair<std::string, int>>> saves;

 protected:
  std::string persist(std::span<const Write> writes) override {
    if (!failure.empty()) return failure;
    saves.emplace_back();
    for (const Write& w : writes) saves.back().emplace_back(w.key, w.value);
    return {};
  }
  bool persistDeleteAll() override { return true; }
};

using Saved = std::vector<std::pair<std::string, int>>;
}  // namespace

// Writes inside a transaction, nested ones too, reach the backend as one save when the outermost
// closes, in the order they were first made, each key with its last value; the trace hears of
// them once they are saved.
TEST(PreferenceStore, ATransactionReachesTheBackendAsOneSave) {
  Backend store;
  Saved told;
  store.setWriteListener([&](std::string_view key, int value) { told.emplace_back(key, value); });
  {
    PreferenceStore::Transaction outer(store);
    store.setInt("Coins", 500);
    {
      PreferenceStore::Transaction inner(store);
      store.setInt("JtPckS", 10);
      store.setInt("Coins", 250);
    }
    EXPECT_TRUE(store.saves.empty()) << "the inner transaction waits for the outer";
    EXPECT_EQ(store.getInt("Coins"), 250) << "the new value holds at once";
    EXPECT_EQ(store.unsavedKeys(), (std::vector<std::string>{"Coins", "JtPckS"}));
    EXPECT_TRUE(told.empty());
  }
  EXPECT_EQ(store.saves, (std::vector<Saved>{{{"Coins", 250}, {"JtPckS", 10}}}));
  EXPECT_EQ(told, (Saved{{"Coins", 250}, {"JtPckS", 10}}));
  EXPECT_TRUE(store.unsavedKeys().empty());
}

// A save that fails keeps its values unsaved and in memory; the trace hears nothing of them and
// the failure is told once, however often the save is tried again. The next write takes the
// waiting ones with it, in one save; a later failure is told again.
TEST(PreferenceStore, AFailedSaveWaitsForTheNextOneAndIsToldOnce) {
  Backend store;
  Saved told;
  int failures = 0;
  store.setWriteListener([&](std::string_view key, int value) { told.emplace_back(key, value); });
  store.setFailureListener([&] { ++failures; });
  store.setInt("Best Score", 40);
  store.failure = "the disk is full";
  {
    PreferenceStore::Transaction purchase(store);
    store.setInt("Coins", 500);
    store.setInt("MgnSv", 10);
  }
  store.setInt("Elmas", 3);
  store.setInt("Elmas", 3);
  store.setInt("Best Score", 40);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(store.saveError(), "the disk is full");
  EXPECT_EQ(store.unsavedKeys(), (std::vector<std::string>{"Coins", "MgnSv", "Elmas"}));
  EXPECT_EQ(store.getInt("MgnSv"), 10);
  EXPECT_EQ(told, (Saved{{"Best Score", 40}, {"Best Score", 40}})) << "only the saved value, written again";
  EXPECT_FALSE(store.flush());

  store.failure.clear();
  store.setInt("ToplamOrb", 2);
  EXPECT_EQ(store.saves.back(), (Saved{{"Coins", 500}, {"MgnSv", 10}, {"Elmas", 3}, {"ToplamOrb", 2}}));
  EXPECT_EQ(store.saveError(), "");
  EXPECT_TRUE(store.flush()) << "nothing left to save";
  store.failure = "the profile is read-only";
  store.setInt("Coins", 0);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(keyList(store.unsavedKeys()), "\"Coins\"");
}

TEST(PreferenceStore, AKeyListNamesAFewAndCountsTheRest) {
  EXPECT_EQ(keyList({"Coins", "Best Score"}), "\"Coins\", \"Best Score\"");
  std::vector<std::string> many;
  for (int i = 0; i < 4096; ++i) many.push_back("Daily/Replay/" + std::to_string(i));
  std::string text = keyList(many);
  EXPECT_TRUE(text.ends_with("\"Daily/Replay/7\" and 4088 more")) << text;
}

namespace {
// Where the profile lies when the game opens it.
enum class Place { Plain, FullDisk, ReadOnlyFolder, ReadOnlyFile };
// What opening does with it: uses it, keeps it aside and starts afresh, or refuses and leaves it.
enum class Outcome { Used, KeptAside, Refused };

// One row of the table: `make` lays out the files, `place` limits what can be done with them, and
// the rest is what opening must then do. An empty `make` means there is no profile yet.
struct ProfileCase {
  const char* name;
  Place place;
  std::function<void(const fs::path&)> make;  // the files before the game opens the profile
  Outcome want;
  const char* says;                           // in the refusal, or in the one warning
  std::map<std::string, int> values;          // what a profile that is used holds
};

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The temporary store closes at the end of the statement, so the profile is complete and at rest
// when this returns.
void aProfile(const fs::path& p) { openFile(p)->setInt("Coins", 5); }

// A process that dies with its commits still in the write-ahead log, beside the -shm.
void killedWithItsLog(const fs::path& p, const char* sql) {
  // The child opens the file for itself, as an SQLite connection must not be carried across a
  // fork.
  pid_t pid = fork();
  if (pid == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    // With automatic checkpoints off, the commit stays in the log instead of being moved into the
    // main file.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", nullptr, nullptr, nullptr);
    // _exit without sqlite3_close is the point: closing the last connection would checkpoint the
    // log and delete it.
    _exit(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
  }
  int status = 0;
  // Once the child is gone its files no longer change, and the caller can copy or damage them.
  waitpid(pid, &status, 0);
}

// Another program holding the file's lock for `ms` (the sqlite3 shell's BEGIN EXCLUSIVE in its
// exclusive locking mode), then committing "held" = 1.
pid_t holder = 0;
// The profile is made first because the child inserts into its table. The child then reports
// through the pipe once it has the lock, and the parent waits for that byte, so the store is never
// opened too early.
void holdLocked(const fs::path& p, int ms) {
  aProfile(p);
  int ready[2];
  if (pipe(ready) != 0) return;
  holder = fork();
  if (holder == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO profile VALUES('held', 1);", nullptr,
                 nullptr, nullptr);
    char go = 1;
    if (write(ready[1], &go, 1) != 1) _exit(1);
    // The lock is held through this sleep. 1000 ms ends within the store's 3 s wait, so the open
    // succeeds and sees "held"; 6000 ms outlasts it.
    usleep(static_cast<useconds_t>(ms) * 1000);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(0);
  }
  char go = 0;
  // Without the byte no process counts as the holder, and runCase will not try to kill one.
  if (read(ready[0], &go, 1) != 1) holder = 0;
}

// A 64 KiB tmpfs on `dir`, in a mount namespace of this process alone (a user namespace too when
// not root). False where the system allows no such mount.
bool mountSmallDisk(const fs::path& dir) {
  // Read before unshare: inside a new user namespace the ids read differently until the maps are
  // written.
  uid_t uid = geteuid();
  gid_t gid = getegid();
  // Root needs only the mount namespace. Another user needs a user namespace as well, which grants
  // the right to mount inside it.
  if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  if (uid != 0) {
    // Linux refuses an unprivileged write to gid_map until setgroups is denied, so this comes
    // first. Each map then makes the one outer id appear as 0 inside.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  // Making every mount private first keeps the tmpfs from spreading to the rest of the system.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Makes the place unwritable after its files are made; returns how, for the log.
std::string restrict(Place place, const fs::path& dir, const fs::path& file) {
  if (place == Place::FullDisk) {
    // 70 KiB can't fit on a 64 KiB disk, so the write ends when no room is left, and the profile
    // made earlier stays as it is.
    writeBytes(dir / "filler", std::string(70 * 1024, 'x'));  // up to what fits
    return "a 64 KiB tmpfs, filled";
  }
  if (place == Place::Plain) return "";
  // As root, permissions bind only once the process is someone else.
  std::string how = place == Place::ReadOnlyFolder ? "folder mode 0555" : "file mode 0444";
  // Root ignores permission bits. The files are given to uid 65534 while the process still may, so
  // that it remains their owner and can change their modes after the switch.
  if (geteuid() == 0) {
    for (const auto& e : fs::recursive_directory_iterator(dir)) (void)!chown(e.path().c_str(), 65534, 65534);
    (void)!chown(dir.c_str(), 65534, 65534);
    // The user id goes last: once it is given up, the process may no longer change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) return "root could not be dropped";
    how += ", as uid 65534";
  }
  fs::permissions(place == Place::ReadOnlyFolder ? fs::path(dir) : file,
                  place == Place::ReadOnlyFolder ? fs::perms(0555) : fs::perms(0444));
  return how;
}

// Files set aside are known by ".corrupt-" in their names; a -wal or -shm moved along with the
// profile is listed as well.
std::vector<std::string> keptFiles(const fs::path& dir) {
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) kept.push_back(name);
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

// Runs `body` in a child process, whose mounts and user stay its own, and returns what it
// reports: empty when everything held.
std::string inChild(const std::function<std::string()>& body) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    std::string report = body() + "\n";
    _exit(write(out[1], report.data(), report.size()) < 0 ? 3 : 0);
  }
  close(out[1]);
  std::string report;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return report.empty() ? "the child did not finish" : report.substr(0, report.size() - 1);
}

// Runs one case in a child process (its mounts and its user stay its own). Three lines: how the
// place was made unwritable, what opening said, and what did not hold (empty when everything did).
std::string runCase(const ProfileCase& c, const fs::path& dir) {
  return inChild([&] {
    std::string failed, how;
    auto expect = [&](bool ok, const std::string& what) {
      if (!ok) failed += what + "; ";
    };
    fs::path file = dir / "profile.db";
    bool small = c.place == Place::FullDisk && mountSmallDisk(dir);
    if (c.place == Place::FullDisk && !small) {
      // No mount allowed here: a file size limit fails the writes instead.
      signal(SIGXFSZ, SIG_IGN);
      how = "a 4 KiB file size limit";
    }
    if (c.make) c.make(file);
    std::map<std::string, std::string> before;
    for (const char* suffix : {"", "-wal", "-shm"}) {
      if (fs::exists(file.string() + suffix)) before[suffix] = bytesOf(file.string() + suffix);
    }
    if (c.place == Place::FullDisk && !small) {
      rlimit limit{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &limit);
    } else {
      how = restrict(c.place, dir, file);
    }
    std::vector<std::string> seen;
    StoreOpenResult r = openSqliteStore(file.string(), [&](const std::string& w) { seen.push_back(w); });
    std::string told = r.store ? (seen.empty() ? "" : seen[0]) : r.error;
    // Where only a size limit stands in for the full disk, the system's words differ.
    std::string says = c.place == Place::FullDisk && !small ? "cannot" : c.says;
    expect(seen.size() <= 1 && (!says.empty() || seen.empty()), std::to_string(seen.size()) + " warnings");
    expect(told.find(says) != std::string::npos, "said \"" + told + "\", not \"" + says + "\"");
    std::vector<std::string> kept = keptFiles(dir);
    switch (c.want) {
      case Outcome::Used: {
        expect(r.store != nullptr, "refused: " + r.error);
        std::map<std::string, int> got;
        if (r.store) got.insert(r.store->values().begin(), r.store->values().end());
        expect(got == c.values, "other values");
        expect(kept.empty(), "a file was kept aside");
        break;
      }
      case Outcome::KeptAside: {
        expect(r.store && r.store->values().empty(), "no fresh profile");
        // The file and its log as they were; the -shm (an index SQLite rebuilds from the log) moves with them.
        for (const auto& [suffix, bytes] : before) {
          auto it = std::find_if(kept.begin(), kept.end(), [&](const std::string& k) {
            return suffix[0] ? k.ends_with(suffix) : !k.ends_with("-wal") && !k.ends_with("-shm");
          });
          bool same = it != kept.end() && (suffix == std::string("-shm") || bytesOf(dir / *it) == bytes);
          expect(same, std::string("profile") + suffix + " not kept as it was");
        }
        expect(std::count_if(kept.begin(), kept.end(), [](const std::string& k) {
                 return !k.ends_with("-wal") && !k.ends_with("-shm");
               }) == 1,
               "not one file kept aside");
        break;
      }
      case Outcome::Refused:
        expect(r.store == nullptr, "not refused");
        expect(kept.empty(), "a file was kept aside");
        expect(before.count("") ? bytesOf(file) == before[""] : !fs::exists(file), "the profile was changed or left behind");
        break;
    }
    r.store.reset();
    if (holder) kill(holder, SIGKILL);
    fs::permissions(dir, fs::perms(0755));
    if (fs::exists(file)) fs::permissions(file, fs::perms(0644));
    return how + "\n" + told + "\n" + failed;
  });
}
}  // namespace

// Only a file SQLite reports is not a database (or whose schema is not a profile's) is set aside,
// readable with its log; anything that only stops it being used now is refused with the file as it
// was, and a profile with odd rows is used with those rows skipped.
TEST(SqliteStore, EachProfileCaseIsUsedKeptAsideOrRefusedAndNeverLost) {
  const std::map<std::string, int> coins{{"Coins", 5}};
  const std::vector<ProfileCase> cases = {
      {"a profile", Place::Plain, aProfile, Outcome::Used, "", coins},
      {"a profile whose last writes are in the log of a killed game", Place::Plain,
       [](const fs::path& p) {
         aProfile(p);
         killedWithItsLog(p, "INSERT INTO profile VALUES('Elmas', 2)");
       },
       Outcome::Used, "", {{"Coins", 5}, {"Elmas", 2}}},
      {"NULL, blob and non-UTF-8 keys", Place::Plain,
       [](const fs::path& p) {
         sql(p, "PRAGMA application_id=1280197715; CREATE TABLE profile(key TEXT PRIMARY KEY, value);"
                "INSERT INTO profile VALUES(NULL, 1), (X'436F696E73', 2), (CAST(X'C328' AS TEXT), 3), ('Coins', 5)");
       },
       Outcome::Used, "skipped 3 rows whose key is not UTF-8 text", coins},
      {"a table without its primary key", Place::Plain,
       [](const fs::path& p) { sql(p, "PRAGMA application_id=1280197715; CREATE TABLE profile(key, value)"); },
       Outcome::KeptAside, "its table is not (key primary key, value)", {}},
      {"a view in place of the table", Place::Plain,
       [](const fs::path& p) {
         sql(p, "PRAGMA application_id=1280197715; CREATE VIEW profile AS SELECT 'Coins' AS key, 5 AS value");
       },
       Outcome::KeptAside, "\"profile\" is not a table but a view", {}},
      {"random bytes", Place::Plain,
       [](const fs::path& p) {
         std::mt19937 gen(7);
         std::string bytes(65536, '\0');
         for (char& b : bytes) b = static_cast<char>(gen());
         writeBytes(p, bytes);
       },
       Outcome::KeptAside, "not a SQLite database", {}},
      {"text", Place::Plain, [](const fs::path& p) { writeBytes(p, "hello, world"); }, Outcome::KeptAside,
       "not a SQLite database", {}},
      {"another program's database", Place::Plain,
       [](const fs::path& p) { sql(p, "CREATE TABLE scores(name TEXT, points REAL)"); }, Outcome::KeptAside,
       "made by another program", {}},
      {"truncated", Place::Plain,
       [](const fs::path& p) {
         {
           auto s = openFile(p);
           for (int i = 0; i < 2000; ++i) s->setInt(keyName(i), i);
         }
         sql(p, "PRAGMA wal_checkpoint(TRUNCATE)");
         fs::resize_file(p, fs::file_size(p) / 2);
       },
       Outcome::KeptAside, "damaged", {}},
      {"not a database, with a -wal and -shm beside it", Place::Plain,
       [](const fs::path& p) {
         aProfile(p);
         killedWithItsLog(p, "INSERT INTO profile VALUES('Elmas', 2)");
         std::string bytes = bytesOf(p);
         bytes.replace(0, 16, "not a database!!");
         writeBytes(p, bytes);
       },
       Outcome::KeptAside, "not a SQLite database", {}},
      {"locked for a second by another program", Place::Plain, [](const fs::path& p) { holdLocked(p, 1000); },
       Outcome::Used, "", {{"Coins", 5}, {"held", 1}}},
      {"locked past the wait by another program", Place::Plain, [](const fs::path& p) { holdLocked(p, 6000); },
       Outcome::Refused, "is locked by another program (waited 3 s)", {}},
      {"a full disk", Place::FullDisk, aProfile, Outcome::Refused, "the disk is full", {}},
      {"a full disk and no profile yet", Place::FullDisk, nullptr, Outcome::Refused, "the disk is full", {}},
      {"a read-only folder", Place::ReadOnlyFolder, aProfile, Outcome::Refused, "read-only", {}},
      {"a read-only folder without the lock file", Place::ReadOnlyFolder,
       [](const fs::path& p) {
         aProfile(p);
         fs::remove(p.string() + ".lock");
       },
       Outcome::Refused, "the folder is read-only", {}},
      {"a read-only file", Place::ReadOnlyFile, aProfile, Outcome::Refused, "read-only", {}},
  };
  for (const ProfileCase& c : cases) {
    TempDir dir;
    fs::permissions(dir.path, fs::perms(0755));
    std::string report = runCase(c, dir.path);
    size_t first = report.find('\n'), second = report.find('\n', first + 1);
    ASSERT_NE(second, std::string::npos) << c.name << ": the case did not finish";
    const char* outcome[] = {"used", "kept aside", "refused"};
    std::printf("%s%s%s%s: %s. %s\n", c.name, first ? " [" : "", report.substr(0, first).c_str(), first ? "]" : "",
                outcome[static_cast<int>(c.want)], report.substr(first + 1, second - first - 1).c_str());
    EXPECT_EQ(report.substr(second + 1), "") << c.name;
  }
}
namespace {
// The value of `key` in the file as another program reads it now, or -1.
int inFile(const fs::path& p, const char* key) {
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM profile WHERE key = ?1", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
  }
  sqlite3_close(db);
  return value;
}
}  // namespace

// A real file system fills up during play: a purchase's save fails with the disk's words and
// nothing of it reaches the file or the trace; once there is room, the next save takes all of it.
TEST(SqliteStore, AFullDiskKeepsThePurchaseUnsavedUntilThereIsRoom) {
  TempDir dir;
  std::string report = inChild([&]() -> std::string {
    if (!mountSmallDisk(dir.path)) return "skip";
    std::string failed;
    auto expect = [&](bool ok, const std::string& what) {
      if (!ok) failed += what + "; ";
    };
    fs::path file = dir.path / "profile.db";
    StoreOpenResult r = openSqliteStore(file.string(), [](const std::string&) {});
    if (!r.store) return "not opened: " + r.error;
    PreferenceStore& store = *r.store;
    Saved told;
    store.setWriteListener([&](std::string_view key, int value) { told.emplace_back(key, value); });
    store.setInt("Coins", 1000);
    {
      std::ofstream filler(dir.path / "filler", std::ios::binary);
      std::string block(4096, 'x');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    {
      PreferenceStore::Transaction purchase(store);
      store.setInt("Coins", 500);
      store.setInt("JtPckS", 10);
    }
    expect(store.saveError() == "the disk is full", "said \"" + store.saveError() + "\"");
    expect(store.unsavedKeys() == std::vector<std::string>{"Coins", "JtPckS"}, "not both unsaved");
    expect(inFile(file, "Coins") == 1000 && inFile(file, "JtPckS") == -1, "the file changed");
    expect(told == Saved{{"Coins", 1000}}, "the trace heard of an unsaved value");
    fs::remove(dir.path / "filler");
    store.setInt("Elmas", 3);
    expect(store.saveError().empty() && store.unsavedKeys().empty(), "still unsaved with room");
    expect(told == Saved{{"Coins", 1000}, {"Coins", 500}, {"JtPckS", 10}, {"Elmas", 3}}, "not told of the saved values");
    r.store.reset();
    StoreOpenResult again = openSqliteStore(file.string(), [](const std::string&) {});
    expect(again.store && again.store->getInt("Coins") == 500 && again.store->getInt("JtPckS") == 10 &&
               again.store->getInt("Elmas") == 3,
           "the reopened profile lacks the values");
    return failed;
  });
  if (report == "skip") GTEST_SKIP() << "this system allows no tmpfs mount; the write-fault tests inject ENOSPC instead";
  EXPECT_EQ(report, "");
}

// Every name of a profile file finds the one game that holds it, and so does another program that
// holds the file's lock: a second open is refused, saying the profile is in use.
TEST(SqliteStore, EveryNameOfAProfileIsHeldAsOne) {
  TempDir dir;
  fs::path file = dir.path / "profile.db";
  fs::create_directories(dir.path / "other");
  auto first = openFile(file);
  first->setInt("Coins", 5);
  fs::create_symlink(file, dir.path / "link.db");
  fs::create_directory_symlink(dir.path, dir.path / "folder");
  fs::create_hard_link(file, dir.path / "hard.db");
  fs::create_hard_link(file, dir.path / "other" / "hard.db");
  const fs::path names[] = {file, dir.path / "." / "profile.db", dir.path / "link.db", dir.path / "folder" / "profile.db",
                            dir.path / "hard.db", dir.path / "other" / "hard.db"};
  for (const fs::path& name : names) {
    StoreOpenResult second = openSqliteStore(name.string(), collect);
    EXPECT_FALSE(second.store) << name;
    EXPECT_NE(second.error.find("is in use by another game or program"), std::string::npos) << name << ": " << second.error;
  }
  first.reset();
  int held = ::open(file.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  EXPECT_NE(openSqliteStore((dir.path / "hard.db").string(), collect).error.find("is in use by another game or program"),
            std::string::npos);
  close(held);
  auto byHardLink = openFile(dir.path / "other" / "hard.db");
  EXPECT_EQ(byHardLink->getInt("Coins"), 5) << "one file under every name";
}

TEST(SqliteStore, ValuesThatAreNotInt32ReadAsAbsentAndTheRestSurvive) {
  TempDir dir;
  fs::path file = dir.path / "profile.db";
  { openFile(file)->setInt("Coins", 1); }
  sql(file,
      "INSERT INTO profile VALUES('Elmas', 'lots'), ('ToplamOrb', 2.5), ('JtPckS', 4294967296), ('MgnSv', NULL), "
      "('Best Score', 77)");
  warnings.clear();
  auto store = openFile(file);
  EXPECT_EQ(warnings.size(), 4u);
  EXPECT_EQ(store->getInt("Coins"), 1);
  EXPECT_EQ(store->getInt("Best Score"), 77);
  for (const char* key : {"Elmas", "ToplamOrb", "JtPckS", "MgnSv"}) {
    EXPECT_FALSE(store->hasKey(key)) << key;
    EXPECT_EQ(store->getInt(key, 8), 8) << key;
  }
  store->setInt("Elmas", 3);
  store.reset();
  EXPECT_EQ(openFile(file)->getInt("Elmas"), 3) << "a bad value is replaced by the next write";
}

TEST(SqliteStore, AFolderThatCannotBeCreatedIsAClearError) {
  TempDir dir;
  // A plain file stands where a folder is needed, so creating "sub" fails even for root, whom
  // permissions would not stop.
  std::ofstream(dir.path / "file") << "x";
  std::string path = (dir.path / "file" / "sub" / "profile.db").string();
  StoreOpenResult r = openSqliteStore(path, collect);
  EXPECT_FALSE(r.store);
  EXPECT_NE(r.error.find((dir.path / "file" / "sub").string()), std::string::npos) << r.error;
}

TEST(SqliteStore, DefaultPathFollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied at once, as the pointer from getenv may not survive the setenv below.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(defaultProfilePath(), "/data/home/lanedash/profile.db");
  unsetenv("XDG_DATA_HOME");
  // Keeps HOME as it is, or sets it where it is unset; the expectation builds a string from it,
  // which must not be null.
  setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
  EXPECT_EQ(defaultProfilePath(), std::string(std::getenv("HOME")) + "/.local/share/lanedash/profile.db");
  // If the variable was unset to begin with, the unsetenv above has already restored it.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// A child writes increasing values and reports each set-int that returned; the parent kills it
// with SIGKILL at a random moment. Every reported write must be in the reopened profile.
TEST(SlowSqliteStore, EveryReturnedWriteSurvivesKill9) {
  std::mt19937 gen(42);
  for (int round = 0; round < 20; ++round) {
    TempDir dir;
    fs::path file = dir.path / "profile.db";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(pipeFds[0]);
      StoreOpenResult r = openSqliteStore(file.string(), [](const std::string&) {});
      if (!r.store) _exit(3);
      for (int v = 1;; ++v) {
        int key = v % 8;
        r.store->setInt(keyName(key), v);
        int ack[2] = {key, v};
        if (write(pipeFds[1], ack, sizeof ack) != sizeof ack) _exit(4);
      }
    }
    close(pipeFds[1]);
    usleep(std::uniform_int_distribution<int>(2000, 60000)(gen));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::map<int, int> acked;
    int ack[2];
    while (read(pipeFds[0], ack, sizeof ack) == sizeof ack) acked[ack[0]] = ack[1];
    close(pipeFds[0]);
    warnings.clear();
    auto store = openFile(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(warnings.empty()) << "round " << round << ": " << (warnings.empty() ? "" : warnings[0]);
    for (auto [key, value] : acked) {
      EXPECT_GE(store->getInt(keyName(key)), value) << "round " << round << " key " << key;
    }
  }
}

