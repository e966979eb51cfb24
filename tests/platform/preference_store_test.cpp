// The profile store: one table of semantics on both backends, durability under kill -9,
// invalid files kept aside, values that are not 32-bit integers, unusable folders.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "platform/preference_store.h"

namespace fs = std::filesystem;

namespace {
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/lanedash-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

std::vector<std::string> warnings;

std::string keyName(int i) { return "k" + std::to_string(i); }
void collect(const std::string& w) { warnings.push_back(w); }

std::unique_ptr<PreferenceStore> openFile(const fs::path& p) {
  StoreOpenResult r = openSqliteStore(p.string(), collect);
  EXPECT_TRUE(r.store) << r.error;
  return std::move(r.store);
}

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
    std::map<std::string, int> got(store->values().begin(), store->values().end());
    EXPECT_EQ(got, c.want);
    if (!onFile) continue;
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
  fs::path wal = file.string() + "-wal";
  auto changes = [&] { return fs::file_size(wal); };
  auto before = changes();
  for (int i = 0; i < 50; ++i) store->setInt("Coins", 5);
  EXPECT_EQ(changes(), before);
}

TEST(SqliteStore, InvalidFilesAreKeptAsideAndAFreshProfileStarts) {
  struct Bad {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  std::vector<Bad> bad = {
      {"random bytes", [](const fs::path& p) {
         std::ofstream out(p, std::ios::binary);
         std::mt19937 gen(7);
         for (int i = 0; i < 65536; ++i) out.put(static_cast<char>(gen()));
       }},
      {"text", [](const fs::path& p) { std::ofstream(p) << "hello, world"; }},
      {"another schema", [](const fs::path& p) { sql(p, "CREATE TABLE scores(name TEXT, points REAL)"); }},
      {"truncated", [](const fs::path& p) {
         {
           auto s = openFile(p);
           for (int i = 0; i < 2000; ++i) s->setInt(keyName(i), i);
         }
         sql(p, "PRAGMA wal_checkpoint(TRUNCATE)");
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    TempDir dir;
    fs::path file = dir.path / "profile.db";
    b.make(file);
    std::ifstream original(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
    warnings.clear();
    auto store = openFile(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->values().empty());
    store->setInt("Coins", 9);
    ASSERT_EQ(warnings.size(), 1u);
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dir.path)) {
      std::string name = e.path().filename().string();
      bool journal = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.find(".corrupt-") != std::string::npos && !journal) {
        kept.push_back(e.path());
      }
    }
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream keptIn(kept[0], std::ios::binary);
    std::string keptBytes((std::istreambuf_iterator<char>(keptIn)), std::istreambuf_iterator<char>());
    EXPECT_EQ(keptBytes, bytes) << "the bad file is kept as it was";
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos);
    EXPECT_NE(warnings[0].find(kept[0].string()), std::string::npos);
  }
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
  EXPECT_EQ(openFile(file)->getInt("Elmas"), 3) << "a bad value is replaced by the next write";
}

TEST(SqliteStore, AFolderThatCannotBeCreatedIsAClearError) {
  TempDir dir;
  std::ofstream(dir.path / "file") << "x";
  std::string path = (dir.path / "file" / "sub" / "profile.db").string();
  StoreOpenResult r = openSqliteStore(path, collect);
  EXPECT_FALSE(r.store);
  EXPECT_NE(r.error.find((dir.path / "file" / "sub").string()), std::string::npos) << r.error;
}

TEST(SqliteStore, DefaultPathFollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(defaultProfilePath(), "/data/home/lanedash/profile.db");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
  EXPECT_EQ(defaultProfilePath(), std::string(std::getenv("HOME")) + "/.local/share/lanedash/profile.db");
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// A child writes increasing values and reports each set-int that returned; the parent kills it
// with SIGKILL at a random moment. Every reported write must be in the reopened profile.
TEST(SqliteStore, EveryReturnedWriteSurvivesKill9) {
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

