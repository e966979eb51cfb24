// Contact rules by tag and runner state, and the timed power-up effects.
#include "core/GameManager.h"
#include "core/run_events.h"
#include "economy/Elmas.h"
#include "economy/SeviyeKontrol.h"
#include "economy/counters.h"
#include "game_fixture.h"
#include "player/PlayerCollisionDetector.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "scenes/track_templates.h"
#include "screens/hud/GamePlayGUI.h"
#include "track/ObjectPoolingManager.h"
#include "track/PowerUpGenerator.h"

namespace {
// What the runner is doing when it is touched. Contacts::enter() turns a value into the fields of
// the runner and the power manager; Running needs none.
enum class State { Running, Rolling, Jetpack, Shield, RollingShield };
// Absorbed means the runner lives and the shield is used up; Nothing means it lives and the shield
// is as it was before the contact.
enum class Outcome { Dies, Absorbed, Nothing };

struct Contacts : GameFixture {
  void SetUp() override {
    open("Game Play");
    press("tapToStart");
    frames(2);
  }
  PlayerScript& runner() { return *PlayerScript::instance; }
  void touch(const char* tag) { runnerTouches(tag); }
  // Sets the fields directly, without a pickup or EnableJetPack(), so a case gets the state
  // without going through an effect's start.
  void enter(State s) {
    if (s == State::Rolling || s == State::RollingShield) runner().isRolling = true;
    if (s == State::Jetpack) PlayerPowerManager::instance->isJetpackEnabled = true;
    if (s == State::Shield || s == State::RollingShield) {
      // The shield is both this flag and the visible orb object; the tests expect the two to go
      // out together.
      runner().isOrbActive = true;
      runner().orb->setActive(true);
    }
  }
};
}  // namespace

TEST_F(Contacts, DeadlyTagsByRunnerState) {
  struct Case {
    const char* tag;
    State state;
    Outcome outcome;
    const char* death;
  };
  // Rolling helps only against LargeBarigade, and there it comes before the shield: a rolling
  // runner with a shield keeps it, while the same runner loses it to SmallBarigade. The jetpack
  // passes over all three tags.
  const Case cases[] = {
      {"Train", State::Running, Outcome::Dies, "deathArka"},
      {"Train", State::Rolling, Outcome::Dies, "deathArka"},
      {"Train", State::Jetpack, Outcome::Nothing, ""},
      {"Train", State::Shield, Outcome::Absorbed, ""},
      {"LargeBarigade", State::Running, Outcome::Dies, "deathArka"},
      {"LargeBarigade", State::Rolling, Outcome::Nothing, ""},
      {"LargeBarigade", State::RollingShield, Outcome::Nothing, ""},
      {"LargeBarigade", State::Jetpack, Outcome::Nothing, ""},
      {"LargeBarigade", State::Shield, Outcome::Absorbed, ""},
      {"SmallBarigade", State::Running, Outcome::Dies, "deathOnTaraf"},
      {"SmallBarigade", State::Rolling, Outcome::Dies, "deathOnTaraf"},
      {"SmallBarigade", State::RollingShield, Outcome::Absorbed, ""},
      {"SmallBarigade", State::Jetpack, Outcome::Nothing, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " in state " + std::to_string(static_cast<int>(c.state)));
    // The state is static and outlives the scene load, so the GameOver of one case would otherwise
    // carry over into the next.
    Game::gameState = GameState::None;
    rt.loadScene("Game Play");
    frames(2);
    press("tapToStart");
    frames(2);
    enter(c.state);
    bool shieldBefore = runner().isOrbActive;
    // Reading also empties the trace; the result is thrown away so that the search for the sound
    // below sees only what this contact caused.
    traceSinceLastRead();
    touch(c.tag);
    bool died = Game::gameState == GameState::GameOver;
    EXPECT_EQ(died, c.outcome == Outcome::Dies);
    if (died) {
      EXPECT_EQ(runner().m_Animation->state(), c.death);
      EXPECT_NE(traceSinceLastRead().find("\"name\":\"gameOverSound\",\"action\":\"play\""), std::string::npos);
    }
    if (c.outcome == Outcome::Absorbed) {
      EXPECT_FALSE(runner().isOrbActive);
      EXPECT_FALSE(runner().orb->activeSelf());
    } else {
      // Also covers the deadly cases and the shield that rolling spared: in none of them may the
      // flag have changed.
      EXPECT_EQ(runner().isOrbActive, shieldBefore);
    }
  }
}

TEST_F(Contacts, TheShieldPushesTheRunnerAsideFromATrain) {
  // The outer lanes push inward, 0 to 1 and 2 to 1; the middle one pushes to 2.
  const std::pair<int, int> lanes[] = {{0, 1}, {1, 2}, {2, 1}};
  for (auto [from, to] : lanes) {
    runner().currentLane = from;
    // Needed on every pass, since the train uses the shield up.
    enter(State::Shield);
    touch("Train");
    EXPECT_EQ(runner().currentLane, to);
    // A side bump sends the runner back to previousLane. With both lanes equal, the bump that
    // follows the push has nowhere else to send it.
    EXPECT_EQ(runner().previousLane, to);
    touch("Side Collider");
    EXPECT_EQ(runner().currentLane, to) << "a side bump after the push aside leaves the runner";
  }
}

// Two deadly contacts in a row: the best score is stored and the music stopped once, by the first.
// The sound and the death animation do answer the second, which is why the final state is the one
// for SmallBarigade.
TEST_F(Contacts, OnlyTheFirstDeadlyContactEndsTheRun) {
  traceSinceLastRead();
  touch("Train");
  touch("SmallBarigade");
  std::string trace = traceSinceLastRead();
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = trace.find(what); at != std::string::npos; at = trace.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("\"key\":\"Best Score\""), 1u);
  EXPECT_EQ(count("\"name\":\"gameMusic\",\"action\":\"stop\""), 1u);
  EXPECT_EQ(count("\"name\":\"gameOverSound\",\"action\":\"play\""), 2u) << "the sound and the death play again";
  EXPECT_EQ(runner().m_Animation->state(), "deathOnTaraf");
}

TEST_F(Contacts, PickupsAndBumps) {
  // Set up as if the runner had just changed from lane 0 to 1, so the bump has a lane to return it
  // to.
  runner().previousLane = 0;
  runner().currentLane = 1;
  touch("Side Collider");
  EXPECT_EQ(runner().currentLane, 0);

  touch("Coin");
  touch("Coin");
  touch("Coin");
  EXPECT_EQ(GamePlayGUI::instance->coinsCollected, 3);
  EXPECT_EQ(rt.find("coinText")->get<Label>()->text(), "3");

  // Set by hand, so that the check after the contact proves the pickup cleared it.
  PowerUpGenerator::instance->isPowerOnScreen = true;
  traceSinceLastRead();
  touch("elmas");
  EXPECT_FALSE(PowerUpGenerator::instance->isPowerOnScreen);
  std::string trace = traceSinceLastRead();
  EXPECT_NE(trace.find("Elmas Alindi"), std::string::npos);
  EXPECT_NE(trace.find("\"name\":\"elmasSound\",\"action\":\"play\""), std::string::npos);

  touch("MagnetPower");
  EXPECT_TRUE(PlayerPowerManager::instance->isMagnetEnabled);
  EXPECT_TRUE(runner().Magnet->activeSelf());
  touch("JatPackPower");
  EXPECT_TRUE(PlayerPowerManager::instance->isJetpackEnabled);
  EXPECT_EQ(runner().m_Animation->state(), "flying");
  // Starts where the last read ended and so holds both the magnet's and the jetpack's entries.
  trace = traceSinceLastRead();
  EXPECT_NE(trace.find("Miknatis Alindi"), std::string::npos);
  EXPECT_NE(trace.find("Jatpack Alindi"), std::string::npos);

  touch("Untagged thing");
  EXPECT_EQ(Game::gameState, GameState::Playing);
}

TEST_F(Contacts, TheDiamondCountsOnceForTheRunner) {
  store.setInt("Elmas", 4);
  ElmasControl::UpdateElmaslar();
  GameObject& diamond = rt.create("diamond");
  diamond.setTag("elmas");
  Elmas& pickup = diamond.add<Elmas>();
  frames(1);
  EXPECT_FLOAT_EQ(diamond.transform().position().y, 2.0f) << "it stands 2 units up";
  GameObject& other = rt.create("not the runner");
  other.setTag("Coin");
  // Calls the pickup's handler directly, without the physics, to show that it looks at who touched
  // it: an object with another tag leaves the stored 4 as it is.
  pickup.onTriggerEnter(other);
  EXPECT_EQ(store.getInt("Elmas"), 4);
  pickup.onTriggerEnter(runner().gameObject());
  EXPECT_EQ(store.getInt("Elmas"), 5);
  EXPECT_EQ(ElmasControl::elmas, 5);
}

TEST_F(Contacts, EffectsLastTheirLevelsSecondsOfPlayAndAPauseStopsTheirClocks) {
  struct Case {
    const char* name;
    int level;
    bool magnet;
  };
  for (Case c : {Case{"magnet 12", 12, true}, Case{"jetpack 18", 18, false}}) {
    SCOPED_TRACE(c.name);
    (c.magnet ? MagnetSeviyeKontrol::magnetsev : JetPackSeviyeKontrol::jetPacksev) = c.level;
    PlayerPowerManager& power = *PlayerPowerManager::instance;
    auto on = [&] { return c.magnet ? power.isMagnetEnabled : power.isJetpackEnabled; };
    c.magnet ? power.EnableMagnet() : power.EnableJetPack();
    // Two seconds of play are used before the pause. For level 12 the effect has 720 frames: 120
    // here, 599 after the pause with the effect still on, and the next one ends it. The 600 paused
    // frames count for nothing.
    frames(60 * 2);
    rt.setTimeScale(0);
    frames(600);
    EXPECT_TRUE(on()) << "paused time does not count";
    rt.setTimeScale(1);
    frames(60 * (c.level - 2) - 1);
    EXPECT_TRUE(on());
    frames(1);
    EXPECT_FALSE(on());
    // The end of an effect also clears this flag, as taking a diamond does.
    EXPECT_FALSE(PowerUpGenerator::instance->isPowerOnScreen);
  }
}

TEST_F(Contacts, ASecondMagnetRestartsTheFullTime) {
  MagnetSeviyeKontrol::magnetsev = 12;
  PlayerPowerManager& power = *PlayerPowerManager::instance;
  power.EnableMagnet();
  // Ten of the twelve seconds are gone when the second magnet comes. A timer left over from the
  // first would switch the effect off 120 frames later, long before the 719 that are checked next.
  frames(600);
  power.EnableMagnet();
  frames(60 * 12 - 1);
  EXPECT_TRUE(power.isMagnetEnabled) << "ends at t + 22";
  frames(1);
  EXPECT_FALSE(power.isMagnetEnabled);
}

TEST_F(Contacts, TheJetpackLiftsTheRunnerAndDoublesItsSpeedThenItFallsAndItsTrailGoes) {
  PlayerPowerManager::instance->EnableJetPack();
  frames(120);
  EXPECT_FLOAT_EQ(runner().transform().position().y, 30.0f);
  EXPECT_FLOAT_EQ(runner().moveDirection.z, 80.0f);
  EXPECT_TRUE(runner().Ucak->activeSelf());
  auto coinsInTheAir = [] {
    int n = 0;
    // Counts active coins above y 15, about half the flight height of 30, which keeps coins near
    // the ground and those resting in the pool out of the number.
    for (GameObject* coin : ObjectPoolingManager::instance->coinPool->objectArrayList) n += coin->activeSelf() && coin->transform().position().y > 15;
    return n;
  };
  frames(100);  // the trail's last coin is laid
  EXPECT_GT(coinsInTheAir(), 50) << "the trail lies ahead";
  PlayerPowerManager::instance->DisableJetPack();
  // Stays set during the fall and is cleared on landing; as long as it is set, the trail's coins
  // are left in place.
  EXPECT_TRUE(PlayerPowerManager::instance->isJetPackJustTurnedOff);
  EXPECT_GT(coinsInTheAir(), 50) << "the falling runner may still reach the coins ahead";
  int fall = 0;
  // The limit of 300 frames makes a runner that never lands fail the check below instead of
  // hanging the test.
  while (runner().hasJumpedFromGround && fall < 300) {
    frames(1);
    ++fall;
  }
  EXPECT_LT(fall, 120);
  EXPECT_FALSE(PlayerPowerManager::instance->isJetPackJustTurnedOff);
  EXPECT_EQ(coinsInTheAir(), 0) << "landed, no coin is left where nothing reaches it";
  frames(2);
  EXPECT_FLOAT_EQ(runner().moveDirection.z, 40.0f) << "back to the run's speed once grounded";
}

namespace {
struct Ramp : GameFixture {
  Ramp() : GameFixture(LANEDASH_TESTS_DIR "/fixtures/blocks_ramp.json") {}
};
}  // namespace

// A fixed step moves the runner along the slope; the box around both ends of a step would reach
// into the train at the top of the ramp, the path itself does not.
TEST_F(Ramp, TheRampLeadsOntoTheRoofsWithoutTouchingTheTrainAtItsTop) {
  open("Game Play");
  press("tapToStart");
  float highest = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    frames(1);
    // Kept as a maximum over all frames, because the runner may be down from the roofs again by
    // the time the loop ends.
    highest = std::max(highest, PlayerScript::instance->transform().position().y);
  }
  EXPECT_EQ(Game::gameState, GameState::Playing);
  EXPECT_GT(highest, 3.5f) << "up on the roofs";
  // Eight seconds at 40 units a second are 320 units, so a runner held up for long on the way
  // would not get past 300.
  EXPECT_GT(PlayerScript::instance->transform().position().z, 300.0f);
}

namespace {
// Blocks with nothing on them: the test lays its own trains.
struct JetpackFall : GameFixture {
  JetpackFall() : GameFixture(LANEDASH_TESTS_DIR "/fixtures/blocks_open.json") {}
  PlayerScript& runner() { return *PlayerScript::instance; }
  // A row of trains in the runner's lane under its path, from just behind it to far ahead.
  void trainsBelow() {
    Vec3 at = runner().transform().position();
    // Twelve trains 20 units apart, the first 10 behind the runner and the last 210 ahead of it,
    // so the runner comes down among them wherever its fall ends within that stretch.
    for (int i = 0; i < 12; ++i) {
      GameObject& train = ObjectPoolingManager::instance->poolOf("Red Train")->GetObject();
      // Placed before it is activated, so the pooled train never stands active at the place of its
      // last use.
      train.transform().setPosition(Vec3{at.x, 0, at.z - 10 + 20.0f * static_cast<float>(i)});
      train.setActive(true);
    }
  }
};
}  // namespace

// A roof carries a runner who ran onto it; a runner falling from a jetpack flight passes through
// the roofs into the trains' deadly volumes.
TEST_F(JetpackFall, TheFallAfterAFlightIntoATrainIsDeadlyOrUsesUpTheShield) {
  struct Case {
    const char* name;
    bool trains;
    bool shield;
    GameState state;
    int lane;
  };
  // The lane is where the runner ends. It falls in lane 1, and with the shield the train pushes it
  // aside into lane 2, where the row of trains does not stand.
  const Case cases[] = {
      {"over trains", true, false, GameState::GameOver, 1},
      {"over trains with the shield", true, true, GameState::Playing, 2},
      {"over open track", false, false, GameState::Playing, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::gameState = GameState::None;
    rt.loadScene("Game Play");
    frames(2);
    press("tapToStart");
    frames(2);
    PlayerPowerManager::instance->EnableJetPack();
    frames(120);
    ASSERT_FLOAT_EQ(runner().transform().position().y, 30.0f);
    if (c.trains) trainsBelow();
    if (c.shield) {
      runner().isOrbActive = true;
      runner().orb->setActive(true);
    }
    PlayerPowerManager::instance->DisableJetPack();
    // Ends on death, on landing or after three seconds, whichever comes first.
    for (int i = 0; i < 180 && Game::gameState == GameState::Playing && runner().hasJumpedFromGround; ++i) frames(1);
    // Half a second more, so that a contact arriving just after the landing still shows in the
    // checks.
    frames(30);
    EXPECT_EQ(Game::gameState, c.state);
    EXPECT_EQ(runner().currentLane, c.lane);
    // Holds in every case: the shield was either used up by the train or never given.
    EXPECT_FALSE(runner().isOrbActive);
    if (c.state == GameState::GameOver) {
      EXPECT_EQ(runner().m_Animation->state(), "deathArka");
      EXPECT_LT(runner().transform().position().y, track::kTrainHeight) << "inside the train, not on its roof";
    } else {
      EXPECT_NEAR(runner().transform().position().y, 0.0f, 0.01f) << "on the ground beside the trains";
      EXPECT_FALSE(PlayerPowerManager::instance->isJetPackJustTurnedOff);
    }
  }
}

namespace {
// Counts the coins the runner takes above the ground coins' reach: the trail's.
struct TrailCount : Component {
  COMPONENT(TrailCount)
  static void heard(RunEvent event, Component& self) {
    // The cast relies on the listener having been registered with a TrailCount, as the test below
    // does. The height is read from the runner at the moment of the event.
    if (event == RunEvent::Coin && PlayerScript::instance->transform().position().y > 3) ++static_cast<TrailCount&>(self).taken;
  }
  int taken = 0;
};
}  // namespace

// A runner that keeps its lane takes every coin of the trail in that lane until it lands, the
// last ones on its way down.
TEST_F(JetpackFall, AFlyerTakesTheTrailsCoinsInItsLaneUntilItLands) {
  struct Case {
    int lane;
    int taken;
  };
  for (Case c : {Case{1, 39}, Case{0, 19}}) {
    SCOPED_TRACE("lane " + std::to_string(c.lane));
    Game::gameState = GameState::None;
    rt.loadScene("Game Play");
    frames(2);
    press("tapToStart");
    frames(2);
    if (c.lane == 0) runner().LeftSwiped();
    // Gives the change of lane half a second to finish before the flight begins.
    frames(30);
    // Made anew after each scene load, since the load removes the objects of the scene before, and
    // registered before the pickup so that the trail is counted from its first coin.
    TrailCount& count = rt.create("TrailCount").add<TrailCount>();
    RunEvents::listen(count, &TrailCount::heard);
    runnerTouches("JatPackPower");
    // Being grounded is not enough to stop, because the runner is still on the ground when it
    // takes the jetpack; the effect has to be over as well. The limit is 20 seconds.
    for (int i = 0; i < 1200 && !(runner().isGrounded && !PlayerPowerManager::instance->isJetpackEnabled); ++i) frames(1);
    frames(60);
    // Taken off the list while the object still exists; the next case's scene load removes it.
    RunEvents::stopListening(count);
    EXPECT_EQ(runner().currentLane, c.lane);
    EXPECT_EQ(count.taken, c.taken);
  }
}
