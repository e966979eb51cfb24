// The endless track: pools, blocks, the platform chain, coins, the magnet pull and power-ups.
#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "core/GameManager.h"
#include "game_fixture.h"
#include "platform/renderer.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "track/BlockManager.h"
#include "track/BlockScript.h"
#include "track/GenerateCoinsInBlock.h"
#include "track/ObjectPoolingManager.h"
#include "track/PlatformManager.h"
#include "track/PowerUpGenerator.h"
#include "track/MagnetObject.h"
#include "track/UpperCoinsScript.h"
#include "track/block_check.h"
#include "track/recycling.h"

namespace {
using enum ItemType;

struct Track : GameFixture {
  // The chain is complete after 0.3 s, so later layouts are the test's own.
  void SetUp() override {
    open("Game Play");
    frames(20);
  }
  ObjectPoolingManager& pools() { return *ObjectPoolingManager::instance; }
  // Lays `block` at `at` (its first frame runs within the next frame) and returns the active objects
  // of `pool` that it added, by their offset from the block.
  std::vector<Vec3> lay(const BlockDefinition& block, ObjectPooling& pool, Vec3 at = {0, 0, 5000}) {
    // A pool hands out old copies again, so a longer list would not show what was added. The
    // copies active beforehand are remembered by address instead.
    std::set<GameObject*> before;
    for (GameObject* o : pool.objectArrayList) {
      if (o->activeSelf()) before.insert(o);
    }
    // With a single test block and the rotation set back to its start, the next block made is this
    // one.
    BlockManager::instance->testBlocks = {blockOf(block)};
    BlockManager::instance->count = 0;
    BlockManager::instance->GenerateBlock(at);
    frames(1);
    std::vector<Vec3> placed;
    for (GameObject* o : pool.objectArrayList) {
      // The offset makes the result independent of where the block lies: a train at z 5020 in a
      // block laid at 5000 is reported at 20.
      if (o->activeSelf() && !before.count(o)) placed.push_back(o->transform().position() - at);
    }
    return placed;
  }
  // Makes a template whose BlockScript points straight at the lanes of the kept definition. The
  // definition therefore has to outlive every block made from it, which is why it is copied into
  // `held` and not referred to where the caller has it.
  Template blockOf(const BlockDefinition& b) {
    held.push_back(b);
    const BlockDefinition& kept = held.back();
    return [&kept](World& r) -> GameObject& {
      GameObject& o = r.create("test block");
      BlockScript& s = o.add<BlockScript>();
      s.leftLaneItem = &kept.lanes[0];
      s.centerLaneItem = &kept.lanes[1];
      s.rightLaneItem = &kept.lanes[2];
      o.add<GenerateCoinsInBlock>();
      return o;
    };
  }
  // A deque, because adding at its end leaves references to earlier elements valid. A vector would
  // move its elements as it grows and leave the blocks' lane pointers dangling.
  std::deque<BlockDefinition> held;
};

// The lanes go in as left, center, right, the order in which blockOf reads indexes 0, 1 and 2. The
// lists may differ in length here; a test that lays such a block evens them out itself.
BlockDefinition block(std::vector<ItemType> l, std::vector<ItemType> c, std::vector<ItemType> r) {
  return {"test", {std::move(l), std::move(c), std::move(r)}};
}
}  // namespace



TEST_F(Track, APoolGrowsOnlyWhenEveryCopyIsInUseAndReusesTheEarliestFree) {
  ObjectPooling& pool = rt.create("fresh").add<ObjectPooling>();
  pool.objectToPool = [](World& r) -> GameObject& { return r.create("thing"); };
  frames(1);
  GameObject& first = pool.GetObject();
  EXPECT_EQ(first.transform().position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(first.parent(), &pool.gameObject());
  first.setActive(false);
  // A copy is free as long as it is inactive, and GetObject does not activate it. A caller has to
  // activate its copy before the next request, or both get the same one.
  EXPECT_EQ(&pool.GetObject(), &first) << "handed out but not activated: still free";
  first.setActive(true);
  GameObject& second = pool.GetObject();
  second.setActive(true);
  GameObject& third = pool.GetObject();
  third.setActive(true);
  EXPECT_EQ(pool.objectArrayList, (std::vector<GameObject*>{&first, &second, &third}));
  // A turn of one radian that no new copy would have, so finding it later proves that the copy was
  // reused as it was left. A user of the pool that needs a certain rotation must set it.
  Quat turned = glm::angleAxis(1.0f, Vec3{0, 1, 0});
  third.transform().setLocalRotation(turned);
  third.setActive(false);
  // `third` was given back before `second`, yet `second` comes out first below: the order of the
  // list decides, not the order of return.
  second.setActive(false);
  EXPECT_EQ(&pool.GetObject(), &second) << "the earliest free copy wins";
  second.setActive(true);
  GameObject& reused = pool.GetObject();
  EXPECT_EQ(&reused, &third);
  EXPECT_EQ(reused.transform().localRotation(), turned) << "a reused copy keeps its rotation";
  // Five requests after the first copy was activated made only two new objects, as the others
  // found a free one.
  EXPECT_EQ(pool.objectArrayList.size(), 3u);
}

TEST_F(Track, BlockChoiceFirstThenRandomOrTestBlocksInRotation) {
  BlockManager& bm = *BlockManager::instance;
  EXPECT_FALSE(bm.isFirstBlock) << "the chain's first platform took the first block";
  EXPECT_EQ(bm.blockContainer->name(), "All Blocks");
  std::vector<std::string> made;
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, so each template keeps its own name: t0, t1 and t2.
    bm.testBlocks.push_back([i](World& r) -> GameObject& { return r.create("t" + std::to_string(i)); });
  }
  // Five blocks from three templates go once through the list and start it again.
  for (int i = 0; i < 5; ++i) {
    bm.GenerateBlock(Vec3{0, 0, 0});
    made.push_back(bm.tempBlock->name());
    EXPECT_EQ(bm.tempBlock->parent(), bm.blockContainer);
  }
  EXPECT_EQ(made, (std::vector<std::string>{"t0", "t1", "t2", "t0", "t1"}));
}

TEST_F(Track, ObstaclesSitAtTheirCellsAndTrainRunsShareOneColour) {
  struct Case {
    const char* name;
    BlockDefinition b;
    size_t trains;
    std::vector<float> zOffsets;
    bool oneColour;
  };
  // Cells lie 20 units apart with the first at 20, so three trains in a row stand at 20, 40 and
  // 60. The second case shows that empty cells place nothing.
  const Case cases[] = {
      {"a run of three", block({}, {Train, Train, Train}, {}), 3, {20, 40, 60}, true},
      {"only None", block({None, None}, {None, None}, {None, None}), 0, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockDefinition b = c.b;
    // The lanes of a block must have equally many cells, so the shorter ones are filled with None
    // up to the centre lane's length.
    for (auto& lane : b.lanes) lane.resize(b.lanes[1].size(), None);
    std::vector<Vec3> red = lay(b, *pools().poolOf("Red Train"));
    frames(0);
    // lay() reports on one pool only, so the green trains are found by place. The chain's own
    // trains lie far short of z 5000 and are left out.
    std::vector<Vec3> green;
    for (GameObject* o : pools().poolOf("Green Train")->objectArrayList) {
      if (o->activeSelf() && o->transform().position().z >= 5000) green.push_back(o->transform().position() - Vec3{0, 0, 5000});
    }
    std::vector<Vec3> all = red.empty() ? green : red;
    EXPECT_EQ(red.size() + green.size(), c.trains);
    // A run draws its colour once, so one of the two lists has to be empty.
    if (c.oneColour) {
      EXPECT_TRUE(red.empty() || green.empty());
    }
    std::vector<float> zs;
    for (Vec3 p : all) zs.push_back(p.z);
    std::sort(zs.begin(), zs.end());
    EXPECT_EQ(zs, c.zOffsets);
    for (Vec3 p : all) EXPECT_EQ(p.x, 0.0f) << "the centre lane";
    // The next case is laid at the same place, and the search by place would count this case's
    // green trains again.
    for (GameObject* o : pools().poolOf("Green Train")->objectArrayList) o->setActive(false);
    for (GameObject* o : pools().poolOf("Red Train")->objectArrayList) o->setActive(false);
  }
}

TEST_F(Track, TrainRunsSplitByOtherCellsDrawTheirColoursApartAndMirroringSwapsTheSides) {
  // Over many blocks both colours meet within one lane only when a cell splits the run, and the
  // left array lands on either side.
  bool splitMixed = false, mirrored = false, straight = false;
  // Colours and sides are drawn at random, so one block proves nothing. Over 40 of them every
  // outcome has to turn up at least once.
  for (int i = 0; i < 40; ++i) {
    BlockDefinition b = block({Train, SlantTrain, Train}, {None, None, None}, {Barigade, None, None});
    // Blocks start 200 units apart, at 6000, 6200 and so on, so the window of 100 units below
    // finds only the green trains of the block just laid.
    float z = 6000.0f + 200.0f * static_cast<float>(i);
    std::vector<Vec3> red = lay(b, *pools().poolOf("Red Train"), Vec3{0, 0, z});
    size_t greenHere = 0;
    float trainX = 0;
    for (GameObject* o : pools().poolOf("Green Train")->objectArrayList) {
      Vec3 p = o->transform().position();
      if (o->activeSelf() && p.z >= z && p.z < z + 100) {
        ++greenHere;
        trainX = p.x;
      }
    }
    // The block is laid at x 0, so the offset of a red train and the position of a green one can
    // be compared directly. Both trains share a lane, so either tells which side it is on.
    if (!red.empty()) trainX = red[0].x;
    if (!red.empty() && greenHere) splitMixed = true;
    // Two trains in each block whatever their colours; the ramp between them belongs to neither
    // pool.
    EXPECT_EQ(red.size() + greenHere, 2u);
    (trainX > 0 ? mirrored : straight) = true;
  }
  EXPECT_TRUE(splitMixed);
  EXPECT_TRUE(mirrored);
  EXPECT_TRUE(straight);
}

TEST_F(Track, CoinRowsFillFreeAndBarricadeCellsWithThreeOrNone) {
  int rows = 0, empty = 0;
  for (int i = 0; i < 30; ++i) {
    float z = 20000.0f + 200.0f * static_cast<float>(i);
    // Only the barricade's lane can take coins here: the centre has a train and the other side a
    // ramp. Mirroring may put that lane on either side, so the test asks only that x is not 0.
    std::vector<Vec3> coins = lay(block({Barigade}, {Train}, {SlantTrain}), *pools().coinPool, Vec3{0, 0, z});
    if (coins.empty()) {
      ++empty;
      continue;
    }
    ++rows;
    // A row is laid whole or not at all, so one or two coins would be an error.
    ASSERT_EQ(coins.size(), 3u);
    std::vector<float> zs;
    for (Vec3 c : coins) {
      zs.push_back(c.z);
      EXPECT_EQ(c.y, 0.0f);
      EXPECT_NE(c.x, 0.0f) << "never in the train's lane";
    }
    std::sort(zs.begin(), zs.end());
    // Coins lie 8 units apart, the first 3 past the start of the cell at 20.
    EXPECT_EQ(zs, (std::vector<float>{23, 31, 39}));
  }
  // Whether a row is laid is random. The low bounds ask only that both outcomes are common among
  // the 30 blocks.
  EXPECT_GT(rows, 5);
  EXPECT_GT(empty, 5);
}

TEST_F(Track, TheChainMakesFourPlatformsATenthOfASecondApart) {
  // SetUp has already run the chain to its end, so the scene is loaded again to watch it from the
  // first platform.
  rt.loadScene("Game Play");
  frames(2);
  PlatformManager& fresh = *PlatformManager::instance;
  EXPECT_EQ(fresh.Count, 1) << "the first pass runs within the first frame";
  // These lines pin the timing to the frame: one platform after 7 frames, the second at the 8th,
  // and all four after 20, the number SetUp waits for.
  frames(5);
  EXPECT_EQ(fresh.Count, 1);
  frames(1);
  EXPECT_EQ(fresh.Count, 2);
  frames(12);
  EXPECT_EQ(fresh.Count, 4);
  ASSERT_EQ(fresh.platformArrayList.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // The platforms start at -20, 140, 300 and 460, each one length of 160 after the last.
    EXPECT_EQ(fresh.platformArrayList[i]->transform().position().z, -20.0f + 160.0f * static_cast<float>(i));
  }
  // Two more seconds, long enough for many further passes if the chain did not stop.
  frames(120);
  EXPECT_EQ(fresh.Count, 4) << "never more";
}

TEST_F(Track, PassedPlatformsMoveToTheFrontAndPassedObstaclesGoBack) {
  press("tapToStart");
  PlayerScript::instance->isOrbActive = false;
  // Run well past the first platform; contacts are what they are, the chain does not care.
  PlayerPowerManager::instance->isJetpackEnabled = true;
  frames(60 * 8);
  PlatformManager& chain = *PlatformManager::instance;
  EXPECT_EQ(chain.platformArrayList.size(), 4u);
  float camera = rt.find("Main Camera")->transform().position().z;
  float lowest = 1e9f, highest = -1e9f;
  for (GameObject* p : chain.platformArrayList) {
    lowest = std::min(lowest, p->transform().position().z);
    highest = std::max(highest, p->transform().position().z);
  }
  // A platform's z plus its length is where the next one begins. That point may lie at most 44
  // units behind the camera.
  EXPECT_GT(lowest + 160.0f, camera - 40.0f * 1.1f) << "no platform lingers more than a check behind";
  // Four platforms have three steps between them, so 480 units from first to last. A gap or an
  // overlap after a move would change that.
  EXPECT_EQ(highest - lowest, 3 * 160.0f) << "the chain stays contiguous";
  // Without at least one move the checks above would say nothing about recycling.
  EXPECT_NE(traceSinceLastRead().find("\"event\":\"recycle\""), std::string::npos);
  for (ObjectPooling* pool : {pools().poolOf("Red Train"), pools().poolOf("Green Train"), pools().poolOf("Small Barigade")}) {
    for (GameObject* o : pool->objectArrayList) {
      if (o->activeSelf()) {
        // Obstacles may lag behind the camera by up to 88 units, two checks' worth, before they
        // have to be back in the pool.
        EXPECT_GT(o->transform().position().z, camera - 2 * 40.0f * 1.1f);
      }
    }
  }
}

// The check looks at its own place, not its parent's: a copy whose check sits level with the
// camera has not passed; one a hair behind has.
TEST_F(Track, AnObstacleGoesBackWhenItsCheckItselfHasPassedTheCamera) {
  float camera = rt.find("Main Camera")->transform().position().z;
  struct Case {
    float parentZ, checkOffset;
    bool givenBack;
  };
  // In the last two cases the copy stands about 20 units behind the camera with its check 20 ahead
  // of it. The check ends up level in one and 0.01 behind in the other, so code that looked at the
  // parent would give back both.
  for (Case c : {Case{camera, 0, false}, Case{camera - 0.01f, 0, true}, Case{camera - 20, 20, false},
                 Case{camera - 20.01f, 20, true}}) {
    GameObject& copy = rt.create("copy");
    GameObject& check = rt.create("DestroyObstacle", &copy);
    // A local position is relative to the parent, so moving the copy afterwards carries the check
    // along.
    check.transform().setLocalPosition(Vec3{0, 0, c.checkOffset});
    copy.transform().setPosition(Vec3{3, 0, c.parentZ});
    // Called directly, so no frame passes and the camera stays where it was read. The check
    // switches off the parent copy, which is what giving back means here.
    check.add<DestroyObstacle>().CheckCameraPosition();
    EXPECT_EQ(!copy.activeSelf(), c.givenBack) << c.parentZ - camera << " + " << c.checkOffset;
  }
}

TEST_F(Track, OnePowerUpAtATime) {
  PowerUpGenerator& gen = *PowerUpGenerator::instance;
  // The chain may have laid power-ups of its own, so the test compares counts before and after.
  // The three tags together cover whichever kind is drawn.
  int before = rt.countWithTag("MagnetPower") + rt.countWithTag("JatPackPower") + rt.countWithTag("elmas");
  gen.GenerateRandomPower(Vec3{0, 0, 3000});
  // Ignored, because the first call left isPowerOnScreen set.
  gen.GenerateRandomPower(Vec3{0, 0, 3100});
  frames(1);
  int after = rt.countWithTag("MagnetPower") + rt.countWithTag("JatPackPower") + rt.countWithTag("elmas");
  EXPECT_EQ(after - before, 1);
  EXPECT_TRUE(gen.isPowerOnScreen);
  // Clearing the flag alone lets the next one appear. The first is still in the scene, so the
  // total then rises by two.
  gen.isPowerOnScreen = false;
  gen.GenerateRandomPower(Vec3{0, 0, 3200});
  frames(1);
  int again = rt.countWithTag("MagnetPower") + rt.countWithTag("JatPackPower") + rt.countWithTag("elmas");
  EXPECT_EQ(again - before, 2);
}

// Each power-up's share of the draws is its weight's share of their sum: none for a weight of 0.
TEST_F(Track, ThePowerUpsAreDrawnByTheirWeights) {
  PowerUpGenerator& gen = *PowerUpGenerator::instance;
  std::vector<int> made(3, 0);
  // Gives a template that counts its own use, so the draws can be told apart without looking at
  // what they make.
  auto counting = [&made](int kind) -> Template {
    return [&made, kind](World& world) -> GameObject& {
      ++made[static_cast<size_t>(kind)];
      return world.create("drawn");
    };
  };
  // The weights add up to 4, so the shares are a quarter, none and three quarters: about 1000, 0
  // and 3000 of the 4000 draws.
  gen.powerUps = {{counting(0), 1}, {counting(1), 0}, {counting(2), 3}};
  for (int i = 0; i < 4000; ++i) {
    // Only the first draw would happen if the flag stayed set.
    gen.isPowerOnScreen = false;
    gen.GenerateRandomPower(Vec3{0, 0, 3000});
  }
  EXPECT_EQ(made[1], 0);
  // A ratio between 2.7 and 3.3 means that the first kind was drawn between 931 and 1081 times.
  EXPECT_NEAR(made[2] / static_cast<double>(made[0]), 3.0, 0.3);
}

TEST_F(Track, TheMagnetPullsCoinsWithinFifteenUnits) {
  press("tapToStart");
  frames(2);
  PlayerPowerManager::instance->isMagnetEnabled = true;
  // Read once, as no frame runs between here and the end of the test and the runner stands still.
  Vec3 runner = PlayerScript::instance->transform().position();
  struct Case {
    float distance;
    bool pulled;
  };
  // Exactly 15 units is still within reach and 15.5 is not. At 0.5 the coin is closer than one
  // step of the pull, which is 50 / 60 or about 0.83 units.
  for (Case c : {Case{15.0f, true}, Case{15.5f, false}, Case{0.5f, true}}) {
    GameObject& coin = pools().coinPool->GetObject();
    coin.transform().setPosition(runner + Vec3{0, c.distance, 0});
    coin.setActive(true);
    Vec3 before = coin.transform().position();
    // One update stands for one frame of 1/60 s. Running a whole frame would move the runner as
    // well.
    coin.get<MagnetObject>()->update();
    Vec3 after = coin.transform().position();
    if (!c.pulled) {
      EXPECT_EQ(after, before) << c.distance;
    } else if (c.distance * 60 < 50) {
      EXPECT_EQ(after, runner) << "a coin closer than one step lands on the runner";
    } else {
      // The pull moves a coin at 50 units a second, whatever its distance.
      EXPECT_NEAR(glm::distance(after, before), 50.0f / 60.0f, 1e-4) << c.distance;
    }
    // Gives the coin back, so that the next case does not need another copy.
    coin.setActive(false);
  }
  PlayerPowerManager::instance->isMagnetEnabled = false;
  GameObject& still = pools().coinPool->GetObject();
  Vec3 near = runner + Vec3{0, 3, 0};
  still.transform().setPosition(near);
  still.setActive(true);
  still.get<MagnetObject>()->update();
  EXPECT_EQ(still.transform().position(), near) << "no pull with the magnet off";
}

TEST_F(Track, TheJetpackTrailLaysItsCoinsAtTheFlightHeight) {
  // The runner waits for the tap, so it does not run under the trail and recycle its first coins.
  size_t before = 0;
  // Adds one for each active coin already at height 30, so that only the trail's own coins are
  // counted below.
  for (GameObject* o : pools().coinPool->objectArrayList) before += o->activeSelf() && o->transform().position().y == 30.0f;
  const PlayerScript& runner = *PlayerScript::instance;
  PlayerPowerManager::instance->startRoutine(
      UpperCoinsScript::instance->CreateJetpackCoins(runner.currentLane, runner.transform().position().z));
  // One coin per pass, passes 0.02 s apart but at most one a frame: every other frame at 60 Hz.
  frames(60 * 4);
  std::vector<Vec3> trail;
  for (GameObject* o : pools().coinPool->objectArrayList) {
    if (o->activeSelf() && o->transform().position().y == 30.0f) trail.push_back(o->transform().position());
  }
  // At one coin every other frame, 100 coins take 200 of the 240 frames, which leaves time to see
  // that the trail ends there.
  ASSERT_EQ(trail.size() - before, 100u);
  // The pool lists its coins by when they were made, not by where they lie, so they are put in
  // order along the track first.
  std::sort(trail.begin(), trail.end(), [](Vec3 a, Vec3 b) { return a.z < b.z; });
  for (size_t i = 1; i < trail.size(); ++i) EXPECT_NEAR(trail[i].z - trail[i - 1].z, 8.0f, 1e-3);
  // The first segment is indexes 0 to 8 and a side lane begins at index 9. By index 19 the trail
  // is in the centre again.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(trail[i].x, 0.0f) << "the runner's lane first";
  EXPECT_NE(trail[9].x, 0.0f) << "coin 10 is in the next segment";
  EXPECT_EQ(trail[19].x, 0.0f) << "then back to the centre";
}

TEST(BlockCheck, FindsBlocksNoRunnerGetsThrough) {
  struct Case {
    const char* name;
    BlockDefinition b;
    bool passable;
  };
  // In the last case the left lane is free in the first cell and the right lane in the second. The
  // way from one to the other leads through the centre, where both cells hold trains. Barricades
  // alone never close a lane.
  const Case cases[] = {
      {"empty", block({}, {}, {}), true},
      {"a free lane", block({Train, Train}, {None, None}, {Train, Train}), true},
      {"a wall of trains", block({Train}, {Train}, {Train}), false},
      {"a ramp onto the roofs", block({SlantTrain, Train, Train}, {Train, Train, Train}, {Train, Train, Train}), true},
      {"barricades across", block({Barigade}, {Barigade}, {Barigade}), true},
      {"a lane change through a train", block({None, Train}, {Train, Train}, {Train, None}), false},
  };
  for (const Case& c : cases) {
    // The reason is printed with a mismatch, to show which way the check went wrong.
    std::string why;
    EXPECT_EQ(blockIsPassable(c.b, why), c.passable) << c.name << ": " << why;
  }
}

TEST(BlockCheck, EveryShippedBlockCanBePassed) {
  GameContent content;
  std::string error;
  EXPECT_TRUE(loadGameContent({}, content, error)) << error;
  // A load that succeeds with few blocks or none would otherwise pass.
  EXPECT_GE(content.blocks.blocks.size(), 12u);
}

TEST(BlockContentFile, BadFilesNameTheEntryAndField) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Two cases have a bad firstBlock and an empty list of blocks as well. The expected message is
  // about firstBlock, so that entry is checked first and the first mistake ends the parse.
  const Case cases[] = {
      {"{", "b.json: not valid JSON"},
      {"{}", "b.json: field \"firstBlock\" is missing"},
      {R"({"firstBlock": {"name": "a", "left": [], "center": [], "right": []}})",
       "b.json: field \"blocks\" must be a non-empty array of blocks"},
      {R"({"firstBlock": {"name": "a", "left": ["None"], "center": ["Tree"], "right": ["None"]}, "blocks": []})",
       "b.json: firstBlock \"a\": field \"center\" cell 0 is \"Tree\", not one of \"None\", \"Train\", \"SlantTrain\", \"Barigade\""},
      {R"({"firstBlock": {"name": "a", "left": [], "center": [], "right": []}, "blocks": [{"name": "b", "left": ["None"], "center": [], "right": []}]})",
       "b.json: blocks[0] \"b\": the lanes \"left\", \"center\" and \"right\" must have the same number of cells"},
      {R"({"firstBlock": {"left": [], "center": [], "right": []}, "blocks": []})",
       "b.json: firstBlock: field \"name\" must be a non-empty string"},
  };
  for (const Case& c : cases) {
    BlockContent out;
    std::string error;
    EXPECT_FALSE(parseBlockContent("b.json", c.text, out, error)) << c.text;
    // The whole message is compared, from the file's name given to the parser to the entry and
    // field at fault.
    EXPECT_EQ(error, c.error);
  }
}

namespace {
// The scripted player of the long run: it stays in the middle lane, which these blocks leave free,
// and jumps and rolls on a fixed rhythm.
struct LongRun : GameFixture {
  // The game is opened with this fixture's blocks in place of the shipped ones, so that a player
  // who never changes lanes can stay alive.
  LongRun() : GameFixture(LANEDASH_TESTS_DIR "/fixtures/blocks_middle_free.json") {}
  // The coins come first and the obstacles after them, in the same order on every call. The tests
  // depend on this when they match sizes and counts by index.
  std::vector<ObjectPooling*> all() {
    ObjectPoolingManager& p = *ObjectPoolingManager::instance;
    std::vector<ObjectPooling*> pools = {p.coinPool};
    for (const auto& obstacle : p.obstaclePools) pools.push_back(obstacle.pool);
    return pools;
  }
  // Plays `seconds` and checks once a second that every copy in use is on the track: ahead of the
  // camera, or passed by less than two checks' worth of the fastest run (the jetpack's).
  void play(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      for (int i = 0; i < 60; ++i) step();
      float camera = rt.find("Main Camera")->transform().position().z;
      for (ObjectPooling* pool : all()) {
        for (GameObject* o : pool->objectArrayList) {
          // A free copy stays where it was given back, so its position says nothing.
          if (!o->activeSelf()) continue;
          ASSERT_GT(o->transform().position().z, camera - 2 * 80.0f) << o->name() << " left in use";
        }
      }
    }
  }
  // W is pressed at frames 45, 135 and so on, S at 200, 600 and so on. The first always end in 5
  // and the second in 0, so both never fall on one frame. The key goes in before the step, which
  // then sees it.
  void step() {
    if (frame % 90 == 45) rt.input().pressKey(Key::W);
    if (frame % 400 == 200) rt.input().pressKey(Key::S);
    rt.step(kDt);
    ++frame;
  }
  float cameraZ() { return rt.find("Main Camera")->transform().position().z; }
  std::vector<size_t> poolSizes() {
    std::vector<size_t> sizes;
    for (ObjectPooling* pool : all()) sizes.push_back(pool->objectArrayList.size());
    return sizes;
  }
  // Counts on over all calls of play() and step(), so the rhythm of the keys does not start again
  // between them.
  int64_t frame = 0;
};
}  // namespace

// Pools grow only at a new peak of copies in use at once: with random mirrors, train colours and
// power-ups, a rare peak may still come late, but a copy that was never given back would make its
// pool grow with every block, many times over in nine minutes.
TEST_F(LongRun, TenMinutesInTheFreeLaneKeepFourPlatformsAndGiveEveryCopyBack) {
  open("Game Play");
  press("tapToStart");
  // The first minute lets the pools reach their usual size, which is the measure for the nine that
  // follow.
  play(60);
  std::vector<size_t> afterAMinute = poolSizes();
  // Reading the trace and dropping it leaves only the events of the nine minutes to be counted
  // below.
  traceSinceLastRead();
  play(9 * 60);
  EXPECT_EQ(Game::gameState, GameState::Playing) << "the runner is still alive";
  // Ten minutes at 40 units a second make 24000 units, so a runner who was held up on the way
  // would fall short.
  EXPECT_GT(PlayerScript::instance->transform().position().z, 10 * 60 * 40.0f);
  EXPECT_EQ(PlatformManager::instance->platformArrayList.size(), 4u);
  EXPECT_EQ(PlatformManager::instance->Count, 4);
  std::vector<size_t> sizes = poolSizes();
  // A pool of 10 after a minute may reach 24. The 4 gives room to small pools, for which doubling
  // alone would be too tight.
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_LE(sizes[i], 2 * afterAMinute[i] + 4) << "pool " << i;
  std::string trace = traceSinceLastRead();
  size_t recycles = 0;
  // Each search starts one character after the last hit, so every event is counted once.
  for (size_t at = trace.find("\"event\":\"recycle\""); at != std::string::npos;
       at = trace.find("\"event\":\"recycle\"", at + 1)) {
    ++recycles;
  }
  // 540 seconds at 40 units each are 21600 units, or 135 platform lengths of 160.
  EXPECT_GE(recycles, 9u * 60u * 40u / 160u) << "at least one move per platform length run";
}

namespace {
// The far end along z of everything an object shows or collides with, its children's included.
float farEnd(const GameObject& o) {
  // Begins at the object's own place, so one with neither a box nor a mesh still has an end.
  float end = o.transform().position().z;
  for (const auto& c : o.components()) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(c.get())) end = std::max(end, box->bounds().max.z);
    if (const auto* look = dynamic_cast<const MeshRenderer*>(c.get())) {
      // A mesh reaches half its depth past its centre: at z 100 with an offset of 2 and a size of
      // 20 it ends at 112. Rotation and scale are not taken into account.
      end = std::max(end, o.transform().position().z + look->offset.z + look->size.z / 2);
    }
  }
  for (const GameObject* child : o.children()) end = std::max(end, farEnd(*child));
  return end;
}
}  // namespace

// A copy goes back to its pool only once every part of it is behind the camera: a train beside the
// runner stays in view until its far end has passed. Coins the runner collects are not given back
// by the check and are left out.
TEST_F(LongRun, NoCopyGoesBackWhileAnyPartOfItIsAheadOfTheCamera) {
  open("Game Play");
  press("tapToStart");
  std::vector<ObjectPooling*> pools = all();
  std::map<GameObject*, float> inUse;  // at the end of the last frame, with its far end
  std::vector<int> givenBack(pools.size(), 0);
  float camera = cameraZ();
  for (int i = 0; i < 60 * 180; ++i) {
    // Read before the step, because the coins collected during it are judged by where the runner
    // was when it began.
    Vec3 runnerBefore = PlayerScript::instance->transform().position();
    step();
    for (size_t p = 0; p < pools.size(); ++p) {
      for (GameObject* o : pools[p]->objectArrayList) {
        // A copy that was in use after the last frame and is inactive now was given back in this
        // step. One given back and handed out again within the same step looks active and is
        // passed over.
        auto was = inUse.find(o);
        if (o->activeSelf() || was == inUse.end()) continue;
        // A coin that vanished within 5 units of the runner counts as collected, since that can
        // happen before the camera has passed it.
        bool collected = pools[p] == ObjectPoolingManager::instance->coinPool &&
                         glm::distance(o->transform().position(), runnerBefore) < 5;
        if (collected) continue;
        ++givenBack[p];
        // Both values date from the end of the last frame, before this step moved the camera on.
        ASSERT_LT(was->second, camera) << o->name() << " at z " << o->transform().position().z << " given back with its far end ahead of the camera";
      }
    }
    // Rebuilt from nothing each frame, so a copy that was given back is not counted a second time
    // and a reused one gets its new far end.
    inUse.clear();
    for (ObjectPooling* pool : pools) {
      for (GameObject* o : pool->objectArrayList) {
        if (o->activeSelf()) inUse[o] = farEnd(*o);
      }
    }
    // Taken together with the far ends, after the checks, so that the next round compares values
    // of the same moment.
    camera = cameraZ();
  }
  EXPECT_EQ(Game::gameState, GameState::Playing);
  // A pool that gave nothing back would have passed the loop without being tested.
  for (size_t p = 0; p < pools.size(); ++p) EXPECT_GT(givenBack[p], 0) << "pool " << pools[p]->gameObject().name();
}
