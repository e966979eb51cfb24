// The names the game's code looks up: every tag a contact rule reads is carried by something the
// scenes make, every scene the code loads exists, and a scene name that does not stops at once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/bot.h"
#include "core/names.h"
#include "game_fixture.h"
#include "scenes/obstacles.h"
#include "scenes/power_ups.h"

struct Names : GameFixture {};

TEST_F(Names, EveryTagTheContactRulesReadIsCarriedBySomethingTheScenesMake) {
  std::set<std::string> carried;
  auto collect = [&] {
    for (const auto& object : rt.objects()) carried.insert(object->tag());
  };
  for (const SceneDefinition& scene : rt.scenes()) {
    open(scene.name.c_str());
    collect();
  }
  // Power-ups and diamonds are made as the track goes on.
  open(scenes::kRun);
  Bot bot;
  for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
    bot.beforeFrame(rt);
    rt.step(kDt);
    if (frame % 30 == 0) collect();
  }
  for (const char* tag : tags::kContactRules) EXPECT_TRUE(carried.count(tag)) << "no object carries the tag " << tag;
  for (const PowerUp& p : gamePowerUps()) EXPECT_TRUE(carried.count(p.tag)) << "no object carries the tag " << p.tag;
  for (const Obstacle& o : gameObstacles()) {
    if (!o.tag) continue;
    EXPECT_TRUE(carried.count(o.tag)) << "no object carries the tag " << o.tag;
  }
  EXPECT_TRUE(carried.count(tags::kPlayer));
}

TEST_F(Names, EverySceneTheCodeLoadsExists) {
  for (const char* scene : scenes::kLoaded) EXPECT_TRUE(rt.hasScene(scene)) << scene;
  EXPECT_EQ(rt.scenes().size(), std::size(scenes::kLoaded));
}

TEST_F(Names, AnUnknownSceneNameStopsTheProcessNamingIt) {
  rt.setStrict(true);
  EXPECT_DEATH(rt.loadScene("Game  Play"), "fatal: no scene named \"Game  Play\"");
}
