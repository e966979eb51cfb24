// What outlives a frame: handles read as empty once their object is removed or, for a pooled copy,
// given back, and stop a strict process naming it; a published instance lasts as long as its
// component, whatever the class overrides; the active world is the last runtime still alive.
#include <gtest/gtest.h>

#include <memory>

#include "platform/game_object.h"
#include "platform/instance.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"

namespace {
constexpr double kDt = 1.0 / 60.0;

struct Mark : Component {
  COMPONENT(Mark)
};

// Its onDestroy() does its own work and nothing for the publication, which is not its to clear.
struct Manager : Component {
  PUBLISHED_COMPONENT(Manager)
  void onDestroy() override { ++removed; }
  int removed = 0;
};

struct HandleTest : ::testing::Test {
  MemoryStore store;
  Runtime rt{store, 1};
};
}  // namespace

TEST_F(HandleTest, AHandleReadsEmptyOnceItsObjectIsRemoved) {
  rt.setStrict(false);
  GameObject& o = rt.create("Sign");
  Mark& mark = o.add<Mark>();
  Handle<GameObject> object(o);
  Handle<Mark> component(mark);
  Handle<Transform> place(o.transform());
  rt.step(kDt);
  EXPECT_EQ(object.get(), &o);
  EXPECT_EQ(component.get(), &mark);
  rt.destroy(o);
  EXPECT_EQ(component.get(), &mark) << "removal waits for the end of the frame";
  rt.step(kDt);
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_EQ(place.get(), nullptr);
  EXPECT_FALSE(component);
  // The slot goes to the next object made; the old handle still reads empty.
  GameObject& next = rt.create("Next");
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(Handle<GameObject>(next).get(), &next);
}

TEST_F(HandleTest, WhereStrictAHandleReadAfterItsObjectWentStopsTheProcessNamingIt) {
  rt.setStrict(true);
  GameObject& o = rt.create("Red Train");
  Handle<Mark> mark(o.add<Mark>());
  rt.destroy(o);
  rt.step(kDt);
  EXPECT_FALSE(mark.alive()) << "asking whether it is there never stops";
  EXPECT_DEATH(mark.get(), "fatal: a handle to Mark on \"Red Train\" was read after its object was removed");
  EXPECT_DEATH(*mark, "fatal: a handle to Mark on \"Red Train\" was read after its object was removed");
  EXPECT_DEATH(*Handle<Mark>(), "fatal: a handle to an object that was never set was read");
}

TEST_F(HandleTest, APooledCopysHandleReadsEmptyOnceTheCopyIsGivenBack) {
  rt.setStrict(false);
  GameObject& copy = rt.create("Coin", &rt.create("Coin Pool"));
  copy.setPooled();
  Handle<GameObject> firstUse(copy);
  copy.setActive(false);  // given back
  EXPECT_EQ(firstUse.get(), nullptr);
  EXPECT_EQ(firstUse.existing(), &copy) << "the copy itself is still there";
  copy.setActive(true);  // handed out again
  Handle<GameObject> secondUse(copy);
  EXPECT_EQ(firstUse.get(), nullptr) << "a handle of the last use never reaches the next";
  EXPECT_EQ(secondUse.get(), &copy);
  rt.setStrict(true);
  EXPECT_DEATH(firstUse.get(), "fatal: a handle to \"Coin\" was read after it went back to its pool");
}

TEST_F(HandleTest, AnInstanceIsPublishedAtCreationAndGoesWithItsComponent) {
  GameObject& o = rt.create("GameManager");
  Manager& manager = o.add<Manager>();
  EXPECT_FALSE(Manager::instance) << "published as its creation step runs";
  rt.step(kDt);
  EXPECT_EQ(Manager::instance.get(), &manager);
  rt.destroy(o);
  rt.step(kDt);
  EXPECT_FALSE(Manager::instance) << "gone with its component, though its onDestroy() is the class's own";
  EXPECT_DEATH(*Manager::instance, "fatal: no Manager in the scene \\(Manager::instance is not set\\)");
}

TEST(ActiveWorld, IsTheRuntimeMadeLastOfThoseStillAlive) {
  MemoryStore store;
  Runtime outer(store, 1);
  {
    Runtime inner(store, 2);
    EXPECT_EQ(&World::active(), &inner);
  }
  EXPECT_EQ(&World::active(), &outer) << "the outer runtime runs on after the inner one ends";
  auto earlier = std::make_unique<Runtime>(store, 3);
  auto last = std::make_unique<Runtime>(store, 4);
  earlier.reset();
  EXPECT_EQ(&World::active(), last.get()) << "one that ends before the last leaves the last running";
  last.reset();
  EXPECT_EQ(&World::active(), &outer);
}
