// What reaches the profile together: every change of several keys is one save, all of it or none;
// and a save that fails is told to the player in whatever scene is up, once, until one succeeds.
#include <functional>
#include <string>
#include <vector>

#include "core/daily_date.h"
#include "economy/Missions.h"
#include "game_fixture.h"
#include "screens/daily/DailyRun.h"

namespace {
using Keys = std::vector<std::string>;

MissionDefinition mission(MissionKind kind, int goal) { return {kind, goal, 50}; }

struct Saves : GameFixture {
  Saves() : GameFixture(std::string(LANEDASH_TESTS_DIR) + "/fixtures/blocks_open.json") {}

  // From now on the keys of each save are kept, in order.
  void watch() {
    store.onSave = [this](std::span<const PreferenceStore::Write> writes) {
      Keys keys;
      for (const PreferenceStore::Write& w : writes) keys.push_back(w.key);
      saves.push_back(keys);
      return std::string();
    };
  }
  void run(std::vector<MissionDefinition> missions) {
    content.missions = std::move(missions);
    open("Game Play");
    press("tapToStart");
    frames(2);
  }
  void jump() {
    rt.input().pressKey(Key::W);
    frames(60);
  }
  // The line the player reads, or "" while it is hidden.
  std::string notice() {
    GameObject* line = rt.find("SaveNoticeText");
    return line ? line->get<Label>()->text() : "";
  }
  int warnings() {
    std::string trace = traceSinceLastRead();
    int n = 0;
    for (size_t at = 0; (at = trace.find("\"level\":\"warning\"", at)) != std::string::npos; ++at) ++n;
    return n;
  }

  std::vector<Keys> saves;
};
}  // namespace

TEST_F(Saves, EveryChangeOfSeveralKeysIsOneSave) {
  struct Case {
    const char* name;
    std::function<void(Saves&)> ready, act;
    std::vector<Keys> want;
  };
  auto menu = [](std::vector<const char*> buttons) {
    return [buttons](Saves& s) {
      s.store.setInt("Coins", 5000);
      s.store.setInt("Elmas", 5);
      s.open("MenuScene");
      for (const char* b : buttons) s.press(b);
    };
  };
  auto shop = [](std::vector<const char*> buttons) {
    return [buttons](Saves& s) {
      s.store.setInt("Coins", 5000);
      s.open("KarakterScene");
      for (const char* b : buttons) s.press(b);
    };
  };
  const Case cases[] = {
      {"an upgrade", menu({"ShopButton"}), [](Saves& s) { s.press("JetPack Button"); }, {{"Coins", "JtPckS"}}},
      {"an orb for gold", menu({"ShopButton", "MarketButton"}), [](Saves& s) { s.press("OrbGoldButton"); }, {{"Coins", "ToplamOrb"}}},
      {"orbs for diamonds", menu({"ShopButton", "MarketButton", "ToDiamondsButton"}), [](Saves& s) { s.press("OrbDiamondButton"); },
       {{"Elmas", "ToplamOrb"}}},
      {"a character", shop({"IleriButton"}), [](Saves& s) { s.press("ShopBuyButton"); },
       {{"Coins", "Ayla", "SecilenKarakter"}}},
      {"a mission paid in a run",
       [](Saves& s) {
         s.run({mission(MissionKind::Coins, 1), mission(MissionKind::Rolls, 9), mission(MissionKind::Lanes, 9),
                mission(MissionKind::Runs, 9)});
       },
       [](Saves& s) { s.runnerTouches("Coin"); }, {{"Coins", "Missions/Slot1", "Missions/Progress1", "Missions/Next", "Missions/Done"}}},
      // The run's coins are banked on their own, the key of one total; the first run's end also ends
      // the controls hint.
      {"the run's end: the best score, a mission paid and the progress of another",
       [](Saves& s) {
         s.run({mission(MissionKind::Runs, 1), mission(MissionKind::Jumps, 9), mission(MissionKind::Rolls, 9),
                mission(MissionKind::Lanes, 9)});
         s.jump();
       },
       [](Saves& s) { s.runnerTouches("Train"); },
       {{"Best Score", "Coins", "Missions/Slot1", "Missions/Progress1", "Missions/Next", "Missions/Done", "Missions/Progress2"}, {"Coins"},
        {"Settings/MovesMade"}}},
      {"the daily best and its recording", nullptr,
       [](Saves& s) { DailyRun::Finish(s.store, kFirstDay + 9, 120, "frames 10\n"); },
       {{"Daily/Day", "Daily/Best", "Daily/ReplayBytes", "Daily/Replay/0", "Daily/Replay/1", "Daily/Replay/2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetGameStatics();
    store.onSave = nullptr;
    store.deleteAll();
    if (c.ready) c.ready(*this);
    saves.clear();
    watch();
    c.act(*this);
    frames(1);
    EXPECT_EQ(saves, c.want);
  }
}

// The disk fills, and later has room again: the line comes once with the first failure, in whatever
// scene is up, with one warning naming what waits; what waits goes with the next save, in one.
TEST_F(Saves, AFailedSaveIsToldOnceInEverySceneUntilOneSucceeds) {
  for (const char* scene : {"MenuScene", "KarakterScene", "Game Play"}) {
    SCOPED_TRACE(scene);
    store.onSave = nullptr;
    open(scene);
    traceSinceLastRead();
    EXPECT_EQ(notice(), "");
    store.onSave = [](std::span<const PreferenceStore::Write>) { return std::string("the disk is full"); };
    store.setInt("Coins", store.getInt("Coins") + 100);
    store.setInt("Elmas", store.getInt("Elmas") + 1);
    frames(1);
    EXPECT_EQ(notice(), "Progress could not be saved: the disk is full");
    std::string trace = traceSinceLastRead();
    EXPECT_NE(trace.find(R"(could not save \"Coins\" in the profile: the disk is full)"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("\"event\":\"store\""), std::string::npos) << "nothing reported stored";
    EXPECT_EQ(store.unsavedKeys(), (Keys{"Coins", "Elmas"}));
    // The line stays up across a scene change, and one failure is one warning however often the
    // save is tried again.
    open(scene);
    EXPECT_EQ(notice(), "Progress could not be saved: the disk is full");
    EXPECT_EQ(warnings(), 0);
    saves.clear();
    watch();
    store.setInt("ToplamOrb", store.getInt("ToplamOrb") + 1);
    frames(1);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(saves, (std::vector<Keys>{{"Coins", "Elmas", "ToplamOrb"}}));
    EXPECT_TRUE(store.unsavedKeys().empty());
    std::string landed = traceSinceLastRead();
    EXPECT_NE(landed.find(R"("event":"store","key":"Elmas")"), std::string::npos) << landed;
  }
}
