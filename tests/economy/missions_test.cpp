// Missions: each kind counted from the run's events, rewards paid once, the order goals come in,
// progress kept across a restart, broken stored values, and the content's errors.
#include <functional>

#include "economy/Missions.h"
#include "economy/Orb.h"
#include "game_fixture.h"
#include "screens/PanelToggle.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/missions/MissionTracker.h"

namespace {
// Plays missions through real runs and checks the stored Coins and Missions/ keys against the
// labels the player reads. A run is opened on a small table of goals, then touches and key presses
// make the events that count. Three goals are active at a time, stored as indices into the table,
// and Missions/Next keeps the place where the search for a replacement starts. The last two tests
// need no run: one builds Missions on a store with broken values, the other gives faulty text to
// parseMissions.
MissionDefinition mission(MissionKind kind, int goal, int reward) { return {kind, goal, reward}; }

struct MissionRun : GameFixture {
  MissionRun() : GameFixture(std::string(LANEDASH_TESTS_DIR) + "/fixtures/blocks_open.json") {}

  // A run under way on open track, with the given missions table.
  void startRun(std::vector<MissionDefinition> table) {
    // The table is put into the content before the scene opens, so the run counts against it from
    // its start.
    content.missions = std::move(table);
    open("Game Play");
    press("tapToStart");
    frames(2);
  }
  // Runs `after` frames once the key is pressed, so that a move has time before the next press.
  // The callers give a jump 60 frames, a roll or a lane change 5.
  void key(Key k, int after) {
    rt.input().pressKey(k);
    frames(after);
  }
};

// Builds a JSON object with one array field: table("goals", "7") gives {"goals": [7]}. The field's
// name is a parameter so that a wrong one can be tried.
std::string table(const char* name, const std::string& entries) {
  return std::string(R"({")") + name + R"(": [)" + entries + "]}";
}
}  // namespace

TEST_F(MissionRun, EachKindCountsItsOwnEventsOfARun) {
  struct Case {
    MissionKind kind;
    int goal;
    const char* done;
    std::function<void(MissionRun&)> play;
  };
  // Apart from the distance, each play makes exactly as many events as its goal asks for. An elmas
  // counts for two kinds: it is the third power-up in one case and the diamond in another.
  const Case cases[] = {
      {MissionKind::Coins, 2, "Collect 2 coins in one run", [](MissionRun& r) { r.runnerTouches("Coin"), r.runnerTouches("Coin"); }},
      {MissionKind::Distance, 30, "Run 30 m in one run", [](MissionRun& r) { r.frames(60); }},
      {MissionKind::Jumps, 2, "Jump 2 times", [](MissionRun& r) { r.key(Key::W, 60), r.key(Key::W, 60); }},
      {MissionKind::Rolls, 2, "Roll 2 times", [](MissionRun& r) { r.key(Key::S, 5), r.key(Key::S, 5); }},
      {MissionKind::Lanes, 2, "Change lane 2 times", [](MissionRun& r) { r.key(Key::A, 5), r.key(Key::D, 5); }},
      {MissionKind::PowerUps, 3, "Take 3 power-ups",
       [](MissionRun& r) { r.runnerTouches("MagnetPower"), r.runnerTouches("JatPackPower"), r.runnerTouches("elmas"); }},
      {MissionKind::Diamonds, 1, "Pick up a diamond", [](MissionRun& r) { r.runnerTouches("elmas"); }},
      {MissionKind::Orbs, 1, "Use an orb", [](MissionRun& r) { r.press("OrbButton"); }},
      {MissionKind::Runs, 1, "Play a run", [](MissionRun& r) { r.runnerTouches("Train"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done);
    // The cases share one fixture, so statics and store are cleared for each; otherwise gold,
    // slots and progress of the case before would carry over.
    resetGameStatics();
    store.deleteAll();
    store.setInt("ToplamOrb", 1);
    OrbController::UpdateOrb();
    // The first goal is within reach; the two beside it count the same events but stay far off.
    startRun({mission(c.kind, c.goal, 70), mission(c.kind, 100000, 1), mission(c.kind, 100000, 1), mission(MissionKind::Runs, 50, 1)});
    EXPECT_EQ(store.getInt("Coins"), 0);
    c.play(*this);
    frames(1);
    // The reward alone: coins picked up are banked at the run's end, so the two of the Coins case
    // are not in it yet.
    EXPECT_EQ(store.getInt("Coins"), 70);
    // Goals 0, 1 and 2 were active, so index 3 is the first one free to come in.
    EXPECT_EQ(store.getInt("Missions/Slot1"), 3);
    EXPECT_EQ(text("MissionMessage"), std::string("Mission done: ") + c.done + "  +70 gold");
    EXPECT_TRUE(shown("MissionMessage"));
    // The finished goal's place holds the next goal, as stored.
    EXPECT_EQ(Missions(content.missions, store).goalIndex(0), 3);
  }
}

TEST_F(MissionRun, GoalsArePaidOnceAndReplacedInTableOrder) {
  // Coins one at a time: 1 coin pays 10 and brings goal 3; 2 more pay 20 and bring goal 4; 3 more
  // pay 40 and the table starts over at goal 0, which is no longer active; once goal 0 is paid
  // again, goals 1 and 2 are still active, so goal 3 comes next.
  startRun({mission(MissionKind::Coins, 1, 10), mission(MissionKind::Jumps, 1000, 1), mission(MissionKind::Rolls, 1000, 1),
            mission(MissionKind::Coins, 2, 20), mission(MissionKind::Coins, 3, 40)});
  // A goal that comes in counts from zero, not from the coins the run already has: the second coin
  // brings goal 3 to 1 of 2 and the third finishes it.
  const std::pair<int, int> afterEachCoin[] = {{3, 10}, {3, 10}, {4, 30}, {4, 30}, {4, 30}, {0, 70}, {3, 80}};
  for (auto [slot, gold] : afterEachCoin) {
    runnerTouches("Coin");
    EXPECT_EQ(store.getInt("Missions/Slot1"), slot);
    EXPECT_EQ(store.getInt("Coins"), gold);
  }
  // The seventh coin's search passed over 1 and 2, took 3 and left Next one behind it.
  EXPECT_EQ(store.getInt("Missions/Next"), 4);
  // Goals 0, 3, 4 and 0 again: a goal paid twice counts twice.
  EXPECT_EQ(store.getInt("Missions/Done"), 4) << "every goal paid counts toward the menu's count";
  // The run's end banks its coins beside the rewards; nothing is paid twice.
  runnerTouches("Train");
  int collected = GamePlayGUI::instance->coinsCollected;
  // The message shows each finished goal in turn.
  frames(1);
  EXPECT_EQ(text("MissionMessage"), "Mission done: Collect a coin in one run  +10 gold");
  // One frame more than the message's time at 60 frames a second, so the next message has taken
  // its place.
  frames(static_cast<int>(MissionTracker::kMessageSeconds * 60) + 1);
  EXPECT_EQ(text("MissionMessage"), "Mission done: Collect 2 coins in one run  +20 gold");
  frames(60);
  EXPECT_EQ(Game::gameState, GameState::Start);
  // The 80 is the rewards, 10 + 20 + 40 + 10; the run's own coins come on top.
  EXPECT_EQ(store.getInt("Coins"), 80 + collected);
  EXPECT_EQ(ToplamAltin::coins, 80 + collected);
  // This goal was paid earlier and came in again with the last coin, so it has counted nothing
  // since.
  EXPECT_EQ(text("GameOverMission1"), "Collect 2 coins in one run: 0/2");
  // No jump was made, and a goal that has not moved gets no progress key.
  EXPECT_FALSE(store.hasKey("Missions/Progress2"));
}

TEST_F(MissionRun, ProgressIsWrittenAtTheRunsEndAndSurvivesARestart) {
  // Two short runs cannot finish any of these goals, so no payment or replacement disturbs the
  // progress being followed.
  startRun({mission(MissionKind::Coins, 50, 10), mission(MissionKind::Jumps, 20, 1), mission(MissionKind::Runs, 10, 1)});
  for (int i = 0; i < 7; ++i) runnerTouches("Coin");
  key(Key::W, 60);
  key(Key::W, 60);
  // Nothing is written during the run, and the game-over box waits for the result.
  EXPECT_FALSE(store.hasKey("Missions/Progress1"));
  EXPECT_FALSE(shown("GameOverMissionBox"));
  int firstRun = GamePlayGUI::instance->coinsCollected;
  runnerTouches("Train");
  frames(200);
  EXPECT_EQ(store.getInt("Missions/Progress1"), firstRun);
  EXPECT_EQ(store.getInt("Missions/Progress2"), 2);
  EXPECT_EQ(store.getInt("Missions/Progress3"), 1);
  EXPECT_TRUE(shown("GameOverMissionBox"));
  EXPECT_EQ(text("GameOverMission2"), "Jump 20 times: 2/20");
  EXPECT_FLOAT_EQ(rt.find("GameOverMission2 Done")->get<Image>()->fill, 2.0f / 20) << "its bar as far as it is done";

  // A second run: jumps add up, coins keep the better run.
  press("RestartButton");
  frames(2);
  press("tapToStart");
  frames(2);
  runnerTouches("Coin");
  key(Key::W, 60);
  // The second run has to be the poorer one; otherwise keeping the better run and keeping the last
  // would store the same number.
  ASSERT_LT(GamePlayGUI::instance->coinsCollected, firstRun);
  runnerTouches("Train");
  frames(200);
  EXPECT_EQ(store.getInt("Missions/Progress1"), firstRun);
  // Two jumps from the first run and one from this make 3.
  EXPECT_EQ(store.getInt("Missions/Progress2"), 3);

  // A new process on the same profile: the menu shows what was kept.
  MemoryStore copy;
  for (const auto& [k, v] : store.values()) copy.setInt(k, v);
  // Statics are cleared before the second runtime is installed, so the progress shown can come
  // only from the copied keys.
  resetGameStatics();
  Runtime again(copy, 1);
  GameContent same = content;
  installGame(again, same);
  again.openScene("MenuScene");
  again.step(kDt);
  // No step follows Open, so the labels must be right as soon as it returns.
  again.find("MissionsPanelToggle")->get<PanelToggle>()->Open();
  EXPECT_EQ(again.find("MenuMission1")->get<Label>()->text(), "Collect 50 coins in one run: " + std::to_string(firstRun) + "/50");
  EXPECT_EQ(again.find("MenuMission2")->get<Label>()->text(), "Jump 20 times: 3/20");
  EXPECT_EQ(again.find("MenuMission3")->get<Label>()->text(), "Play 10 runs: 2/10");
  EXPECT_FLOAT_EQ(again.find("MenuMission3 Done")->get<Image>()->fill, 2.0f / 10);
}

TEST(Missions, BrokenStoredValuesAreMendedWithoutTouchingOthers) {
  // Four goals for three slots leave one spare, so it is certain which goal replaces a single bad
  // slot.
  const std::vector<MissionDefinition> table = {mission(MissionKind::Coins, 10, 1), mission(MissionKind::Jumps, 10, 1),
                                                mission(MissionKind::Rolls, 10, 1), mission(MissionKind::Lanes, 10, 1)};
  struct Case {
    std::vector<std::pair<const char*, int>> stored;
    std::array<int, 3> goals;
    std::array<int, 3> progress;
  };
  // A slot that is out of range (99, -1) or repeats an earlier one gets the next goal not active.
  // In the last row slot 1 keeps 2; from Next 2, slot 2 passes over 2 and takes 3, and slot 3 goes
  // round to 0. Progress is held between 0 and the goal: -5 becomes 0, 2000000000 becomes 10.
  const Case cases[] = {
      {{}, {0, 1, 2}, {0, 0, 0}},
      {{{"Missions/Slot1", 99}, {"Missions/Progress1", -5}}, {3, 1, 2}, {0, 0, 0}},
      {{{"Missions/Slot2", 0}, {"Missions/Progress2", 2000000000}}, {0, 3, 2}, {0, 10, 0}},
      {{{"Missions/Next", -7}, {"Missions/Slot3", -1}}, {0, 1, 3}, {0, 0, 0}},
      {{{"Missions/Slot1", 2}, {"Missions/Slot2", 2}, {"Missions/Slot3", 2}, {"Missions/Next", 2}}, {2, 3, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    store.setInt("Coins", 1234);
    for (auto [key, value] : c.stored) store.setInt(key, value);
    auto before = store.values();
    Missions m(table, store);
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(m.goalIndex(s), c.goals[s]) << s;
      EXPECT_EQ(m.progress(s), c.progress[s]) << s;
    }
    // Mending happens in memory only: the constructor writes nothing, so even the broken values
    // are still stored as they were.
    EXPECT_EQ(store.values(), before);
  }
}

TEST(MissionContent, BadFilesNameTheEntryAndField) {
  const std::string one = R"({"kind": "coins", "goal": 5, "reward": 10})";
  // Two good entries come first, so the count of three is met and the error must name index 2.
  const std::string two = one + ", " + one + ", ";
  // The goal 0 and the reward 1000001 lie one outside their ranges. A missing reward gives the
  // same message as a wrong one, and a misnamed field the same as too few missions.
  const std::pair<std::string, const char*> cases[] = {
      {"[", "m.json: not valid JSON"},
      {table("missions", one + ", " + one), "m.json: field \"missions\" must be an array of at least three missions"},
      {table("goals", two + one), "m.json: field \"missions\" must be an array of at least three missions"},
      {table("missions", two + "7"), "m.json: missions[2]: a mission is an object with \"kind\", \"goal\" and \"reward\""},
      {table("missions", two + R"({"kind": "flips", "goal": 5, "reward": 10})"),
       "m.json: missions[2]: field \"kind\" must be one of coins, distance, jumps, rolls, lanes, powerups, diamonds, orbs, runs"},
      {table("missions", two + R"({"kind": "jumps", "goal": 0, "reward": 10})"),
       "m.json: missions[2]: field \"goal\" must be a whole number from 1 to 1000000"},
      {table("missions", two + R"({"kind": "jumps", "goal": 2.5, "reward": 10})"),
       "m.json: missions[2]: field \"goal\" must be a whole number from 1 to 1000000"},
      {table("missions", two + R"({"kind": "jumps", "goal": 5})"),
       "m.json: missions[2]: field \"reward\" must be a whole number of gold from 1 to 1000000"},
      {table("missions", two + R"({"kind": "jumps", "goal": 5, "reward": 1000001})"),
       "m.json: missions[2]: field \"reward\" must be a whole number of gold from 1 to 1000000"},
  };
  for (const auto& [text, message] : cases) {
    std::vector<MissionDefinition> out;
    std::string error;
    EXPECT_FALSE(parseMissions("m.json", text, out, error)) << text;
    EXPECT_EQ(error, message);
  }
  // The built-in table must pass the same parser that turns the faulty texts away.
  std::vector<MissionDefinition> shipped;
  std::string error;
  EXPECT_TRUE(parseMissions("missions.json", builtInMissionsJson(), shipped, error)) << error;
}
