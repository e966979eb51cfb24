// The runtime's lifecycle contract: creation for all before first frames, the phase order,
// removal at the end of the frame, scene loads, timers and routines under the time scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace {
// One frame at 60 a second. The tests below count game time in these steps: 6 of them are 0.1 s,
// 30 are half a second.
constexpr double kDt = 1.0 / 60.0;

// Writes each lifecycle call as "id.phase" into a list shared with the other recorders, so one
// comparison checks the order across objects as well as within one. update() and lateUpdate() stay
// silent unless logFrames is set, which lets the timer and enabling tests compare the whole log
// without per-frame entries.
struct Recorder : Component {
  Recorder(std::vector<std::string>& log, std::string id) : log(log), id(std::move(id)) {}
  COMPONENT(Recorder)
  OPERATIONS(Ping)
  void awake() override { log.push_back(id + ".awake"); }
  void onEnable() override { log.push_back(id + ".enable"); }
  void start() override { log.push_back(id + ".start"); }
  void update() override {
    if (logFrames) log.push_back(id + ".update");
  }
  void lateUpdate() override {
    if (logFrames) log.push_back(id + ".late");
  }
  void onDestroy() override {
    log.push_back(id + ".destroy");
    // Runs while the runtime is already taking objects away, so this is the nested removal that
    // AnObjectRemovedDuringRemovalGoesInTheSameFlush checks.
    if (removes) runtime().destroy(*removes);
  }
  // The frame number in the entry lets a test pin the exact frame a delayed call ran in, not only
  // that it ran.
  void Ping() { log.push_back(id + ".ping@" + std::to_string(runtime().time().frameCount)); }

  std::vector<std::string>& log;
  std::string id;
  bool logFrames = false;
  GameObject* removes = nullptr;  // removed from this one's onDestroy()
};

// The entries of `log` that end in `suffix`, in order.
std::vector<std::string> entries(const std::vector<std::string>& log, std::string_view suffix) {
  std::vector<std::string> out;
  for (const std::string& e : log) {
    if (std::string_view(e).ends_with(suffix)) out.push_back(e);
  }
  return out;
}

struct Fixture : ::testing::Test {
  std::vector<std::string> log;  // outlives the runtime, whose teardown still records
  MemoryStore store;
  // Declared last and so destroyed first, since members go in reverse order. The runtime is handed
  // the store, and its recorders hold references to the log; moving this line up would leave both
  // dangling during teardown.
  Runtime rt{store, 1};
};
}  // namespace

TEST_F(Fixture, CreationRunsForTheWholeSceneBeforeAnyFirstFrame) {
  rt.addScene({"A", [this](Runtime& r) {
                 r.create("one").add<Recorder>(log, "one").logFrames = true;
                 r.create("two").add<Recorder>(log, "two").logFrames = true;
               }});
  rt.openScene("A");
  rt.step(kDt);
  // awake and enable run as a pair, object by object, while start, update and late each go through
  // both objects before the next phase begins. A start() can therefore count on the other objects
  // of its scene having awoken.
  std::vector<std::string> want = {"one.awake", "one.enable", "two.awake", "two.enable", "one.start", "two.start",
                                   "one.update", "two.update", "one.late", "two.late"};
  EXPECT_EQ(log, want);
}

TEST_F(Fixture, ObjectsMadeDuringAFrameAwakeWithTheirPhaseAndStartNextFrame) {
  struct Spawner : Component {
    explicit Spawner(std::vector<std::string>& log) : log(log) {}
    const char* className() const override { return "Spawner"; }
    void update() override {
      // Without this guard every step would make another object, and the second comparison would
      // find two sets of entries.
      if (done) return;
      done = true;
      runtime().create("late").add<Recorder>(log, "late").logFrames = true;
    }
    std::vector<std::string>& log;
    bool done = false;
  };
  rt.create("spawner").add<Spawner>(log);
  rt.step(kDt);
  // No late.late here, although the late update comes after update() in the same frame: an object
  // takes part in the phases only once it has started, and that waits for the next step.
  EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.enable"}));
  rt.step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.enable", "late.start", "late.update", "late.late"}));
}

namespace {
// Logs every phase of the frame it takes part in, as "id.phase".
struct PhaseRecorder : Component {
  PhaseRecorder(std::vector<std::string>& log, std::string id) : log(log), id(std::move(id)) {}
  COMPONENT(PhaseRecorder)
  OPERATIONS(Timer, Press)
  void note(const char* phase) { log.push_back(id + "." + phase); }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override {
    note("start");
    // Just the recorder that is given a mover goes on to set up the timer, the routine and the ad.
    // "made" and "b" log their bare phases.
    if (!mover) return;
    // A delay of zero does not call at once. The entry comes in the same frame, after update() and
    // after the object made there has awoken.
    invoke("Timer", 0);
    startRoutine([this] {
      note("routine");
      // The return value is the wait in seconds before the next call, or kRoutineDone to end. The
      // first call comes straight after start and asks for 0, so the second follows in the same
      // frame, after the timer; then the routine is over.
      return routines++ == 0 ? 0.0f : kRoutineDone;
    });
    ad = runtime().ads().createRewarded("unit", this);
    ad->onLoaded = [this] { note("ad"); };
    ad->load(AdRequest{});
  }
  void fixedUpdate() override {
    note("fixed");
    // Moves once, from z 0 to 5, where the gate's trigger stands. The contact is reported right
    // after this fixed step, and because the runner then stays inside, the ten fixed steps of the
    // second frame report none.
    if (mover && !moved) mover->move({0, 0, 5});
    moved = true;
  }
  void onTriggerEnter(GameObject&) override { note("contact"); }
  void update() override {
    note("update");
    // The pointer doubles as the guard that makes a single object. Its awake and enable entries
    // come right after this update and before the timers.
    if (mover && !made) made = &runtime().create("made").add<PhaseRecorder>(log, "made");
  }
  void lateUpdate() override {
    note("late");
    // Counts late updates down: from 2 it becomes 1 in the first frame and 0 in the second, which
    // asks for the scene. The check for more than 0 keeps a recorder with the default 0 from
    // asking at all.
    if (sceneAfter > 0 && --sceneAfter == 0) runtime().loadScene("B");
  }
  void onDestroy() override { note("destroy"); }
  void Timer() { note("timer"); }
  void Press() { note("press"); }

  std::vector<std::string>& log;
  std::string id;
  CharacterMover* mover = nullptr;
  PhaseRecorder* made = nullptr;
  std::shared_ptr<Ad> ad;
  bool moved = false;
  int routines = 0;
  int sceneAfter = 0;  // asks for scene B in the late update of this frame
};
}  // namespace

// The frame's contract as one list: every phase in its order, the cap on fixed steps, when awake
// runs for what a phase makes, and a scene load that takes effect at the frame's end.
TEST_F(Fixture, EveryPhaseOfTheFrameRunsInItsOrder) {
  rt.ads().configure(AdSettings{AdSettings::Fill::Fill, 0, 5});
  rt.addScene({"A", [this](Runtime& r) {
                 GameObject& runner = r.create("runner");
                 PhaseRecorder& rec = runner.add<PhaseRecorder>(log, "rec");
                 // Set after add() has returned, which is early enough because the recorder first
                 // reads it in start(), and that waits for the first step.
                 rec.mover = &runner.add<CharacterMover>(Vec3{1, 1, 1}, Vec3{0, 0, 0});
                 rec.sceneAfter = 2;
                 r.create("gate").add<BoxCollider>(Vec3{4, 4, 1}, Vec3{0, 0, 5}, true);
                 GameObject& button = r.create("button");
                 button.add<Button>().bind(rec, "Press");
               }});
  rt.addScene({"B", [this](Runtime& r) { r.create("b").add<PhaseRecorder>(log, "b"); }});
  rt.openScene("A");
  log.push_back("frame 1");
  // Pressed before the step but delivered within it: the entry comes after the fixed step and its
  // contact, and before update().
  rt.input().pressButton("button");
  rt.step(Time::kFixedStep);
  log.push_back("frame 2");
  rt.step(0.5);  // 25 fixed steps' worth: 10 run, the rest is dropped
  log.push_back("frame 3");
  rt.step(Time::kFixedStep);
  // Frame 1 in order: start with the routine's first part, the fixed step, its contact, input,
  // update, awake and enable of what update made, timers, routines, ads, late update. "made" has
  // its start at the head of frame 2.
  std::vector<std::string> want = {"rec.awake", "rec.enable", "frame 1", "rec.start", "rec.routine", "rec.fixed", "rec.contact",
                                   "rec.press", "rec.update", "made.awake", "made.enable", "rec.timer", "rec.routine", "rec.ad",
                                   "rec.late", "frame 2", "made.start"};
  // Both objects run one fixed step before either runs the next, so the entries alternate instead
  // of forming two blocks of ten.
  for (int i = 0; i < Time::kMaxFixedStepsPerFrame; ++i) {
    want.push_back("rec.fixed");
    want.push_back("made.fixed");
  }
  // The load asked for in this late update is carried out in the same step: the old scene's
  // objects are destroyed, then b awakes and is enabled. Its start waits for frame 3.
  for (const char* s : {"rec.update", "made.update", "rec.late", "made.late", "rec.destroy", "made.destroy", "b.awake", "b.enable",
                        "frame 3", "b.start", "b.fixed", "b.update", "b.late"}) {
    want.push_back(s);
  }
  EXPECT_EQ(log, want);
  // Frame 2 had 15 fixed steps left over, 0.3 s. Had they been kept, frame 3 would have logged
  // b.fixed more than once and time would still be waiting here.
  EXPECT_EQ(rt.time().fixedAccumulator, 0) << "past the cap the fixed steps' time is dropped";
}

// Switching scenes at once would free the objects the frame is walking: it stops the process with
// the call to use instead.
TEST(FrameDeathTest, ADirectSceneSwitchDuringAFrameIsRefusedLoudly) {
  struct Switcher : Component {
    const char* className() const override { return "Switcher"; }
    void update() override { runtime().openScene("B"); }
  };
  // The statement runs in a child process that is expected to die, so the runtime is built inside
  // it and not taken from a fixture. The expected text is a regular expression, hence the escaped
  // brackets.
  EXPECT_DEATH(
      {
        MemoryStore store;
        Runtime rt(store, 1);
        // The second is still to be visited when the first would free it.
        rt.addScene({"A", [](Runtime& r) {
                       r.create("switcher").add<Switcher>();
                       r.create("next").add<Switcher>();
                     }});
        rt.addScene({"B", [](Runtime&) {}});
        rt.openScene("A");
        rt.step(kDt);
      },
      "openScene\\(\"B\"\\) during a frame would free objects the frame is still walking; call loadScene\\(\\)");
}

TEST_F(Fixture, RemovalTakesEffectAtTheEndOfTheFrame) {
  GameObject& parent = rt.create("parent");
  rt.create("child", &parent).add<Recorder>(log, "child");
  rt.step(kDt);
  // Nothing goes yet: the child can still be found and the last entry is still its start. The end
  // of the next step takes the parent, and the child with it.
  rt.destroy(parent);
  EXPECT_NE(rt.find("child"), nullptr);
  EXPECT_EQ(log.back(), "child.start");
  rt.step(kDt);
  EXPECT_EQ(rt.find("child"), nullptr);
  EXPECT_EQ(rt.find("parent"), nullptr);
  EXPECT_EQ(log.back(), "child.destroy");
}

// An onDestroy() that removes another object: that one goes in the same flush, onDestroy() first,
// and nothing of it runs again, whether it stood alone, was the remover's parent or was going already.
TEST_F(Fixture, AnObjectRemovedDuringRemovalGoesInTheSameFlush) {
  struct Made {
    const char* name;
    const char* parent;   // "" at the top
    const char* removes;  // "" for none
  };
  struct Case {
    const char* name;
    std::vector<Made> objects;
    const char* removed;
    std::vector<std::string> destroyed;  // in order
    std::vector<std::string> left;       // updated in the next frame
  };
  // In "its own parent", c removes p from its onDestroy(): p follows c, and d goes too because it
  // is p's child, leaving only e to update. In "a child going already", p removes a child that is
  // going with it anyway, and c.destroy must still appear just once.
  const Case cases[] = {
      {"another object", {{"a", "", "b"}, {"b", "", ""}, {"c", "", ""}}, "a", {"a.destroy", "b.destroy"}, {"c.update"}},
      {"a chain", {{"a", "", "b"}, {"b", "", "c"}, {"c", "", ""}, {"d", "", ""}}, "a", {"a.destroy", "b.destroy", "c.destroy"}, {"d.update"}},
      {"its own parent", {{"p", "", ""}, {"c", "p", "p"}, {"d", "p", ""}, {"e", "", ""}}, "c", {"c.destroy", "p.destroy", "d.destroy"}, {"e.update"}},
      {"a child going already", {{"p", "", "c"}, {"c", "p", ""}, {"e", "", ""}}, "p", {"p.destroy", "c.destroy"}, {"e.update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> events;  // outlives the runtime, whose teardown still records
    MemoryStore profile;
    // Each case gets its own runtime instead of the fixture's, so the reused names a, b and c
    // cannot find objects left by an earlier case.
    Runtime r(profile, 1);
    std::vector<Recorder*> recorders;
    for (const Made& m : c.objects) {
      // The parent is looked up as the object is made, so a case has to list a parent before its
      // children.
      GameObject* parent = *m.parent ? r.find(m.parent) : nullptr;
      Recorder& rec = r.create(m.name, parent).add<Recorder>(events, m.name);
      rec.logFrames = true;
      recorders.push_back(&rec);
    }
    // A second pass, because an object may remove one listed after it, as a removes b; the
    // pointers can be filled in only when all of them exist.
    for (size_t i = 0; i < c.objects.size(); ++i) {
      if (*c.objects[i].removes) recorders[i]->removes = r.find(c.objects[i].removes);
    }
    r.step(kDt);
    r.destroy(*r.find(c.removed));
    r.step(kDt);
    EXPECT_EQ(entries(events, ".destroy"), c.destroyed);
    // The step that carried out the removal also ran a last update for the objects on their way
    // out. Clearing the log leaves just the next frame, in which only the remaining ones may
    // update.
    events.clear();
    r.step(kDt);
    EXPECT_EQ(entries(events, ".update"), c.left);
    for (const Made& m : c.objects) {
      bool kept = std::find(c.left.begin(), c.left.end(), std::string(m.name) + ".update") != c.left.end();
      EXPECT_EQ(r.find(m.name) != nullptr, kept) << m.name;
    }
  }
}

// Enabling one component calls its own onEnable() once and starts it if it never started; the
// other components of its object hear nothing.
TEST_F(Fixture, EnablingAComponentEnablesThatOneOnce) {
  GameObject& o = rt.create("o");
  Recorder& a = o.add<Recorder>(log, "a");
  o.add<Recorder>(log, "b");
  a.setEnabled(false);
  rt.step(kDt);
  // A disabled component still awakes but gets neither enable nor start. Within one object every
  // awake comes before the first enable.
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "b.awake", "b.enable", "b.start"}));
  log.clear();
  a.setEnabled(true);
  // onEnable() runs inside setEnabled() itself, while start() is left to the next step.
  EXPECT_EQ(log, (std::vector<std::string>{"a.enable"}));
  rt.step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enable", "a.start"}));
  a.setEnabled(false);
  a.setEnabled(true);
  rt.step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enable", "a.start", "a.enable"})) << "started once";
}

// A pool hands its copies out again, so removing one would leave the pool holding a freed object:
// the copy is deactivated instead, which gives it back, and the error is logged.
TEST_F(Fixture, RemovingAPooledCopyGivesItBackToItsPool) {
  // A strict runtime would stop the process at the refused removal, as the death test below shows;
  // here the error has to be logged so that the rest can be checked.
  rt.setStrict(false);
  rt.log().setEcho(false);
  GameObject& pool = rt.create("pool");
  GameObject& copy = rt.create("copy", &pool);
  copy.add<Recorder>(log, "copy").logFrames = true;
  copy.setPooled();
  rt.step(kDt);
  rt.destroy(copy);
  // The copy is inactive as soon as destroy() returns, unlike an ordinary object, which stays
  // until the end of the frame.
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(rt.log().errorLines(), 1);
  rt.step(kDt);
  // Checked after a full step, because that is when a removal would have taken effect: the pool
  // must still hold the very same object.
  EXPECT_EQ(pool.child("copy"), &copy);
  log.clear();
  copy.setActive(true);
  rt.step(kDt);
  // No awake or start this time. A copy that is handed out again is only enabled, so state it
  // needs afresh on each use belongs in onEnable().
  EXPECT_EQ(log, (std::vector<std::string>{"copy.enable", "copy.update", "copy.late"})) << "handed out again";
}

TEST(FrameDeathTest, RemovingAPooledCopyStopsAStrictRuntime) {
  EXPECT_DEATH(
      {
        MemoryStore store;
        Runtime rt(store, 1);
        rt.setStrict(true);
        GameObject& coin = rt.create("coin", &rt.create("pool"));
        coin.setPooled();
        rt.destroy(coin);
      },
      "fatal: \"coin\" is a pooled copy and is not removed: deactivate it to give it back to its pool");
}

TEST_F(Fixture, LookUpByNameTagAndChild) {
  GameObject& a = rt.create("a");
  a.setTag("Player");
  GameObject& b = rt.create("b", &a);
  EXPECT_EQ(rt.find("b"), &b);
  EXPECT_EQ(rt.findWithTag("Player"), &a);
  EXPECT_EQ(a.child("b"), &b);
  EXPECT_EQ(b.child("a"), nullptr);
  // Deactivating the parent is enough to hide b from find(), although b itself was never switched
  // off.
  a.setActive(false);
  EXPECT_EQ(rt.find("b"), nullptr) << "look-up finds active objects only";
  EXPECT_EQ(a.child("b"), &b) << "a direct child is found whatever its state";
}

TEST_F(Fixture, TimeScaleZeroFreezesDelayedCallsAndRoutines) {
  Recorder& r = rt.create("r").add<Recorder>(log, "r");
  rt.step(kDt);
  log.clear();
  r.invoke("Ping", 0.5f);
  int resumed = 0;
  // The captured phase carries the routine's place between calls: the first call asks for half a
  // second, the second counts the resumption and ends.
  r.startRoutine([&resumed, phase = 0]() mutable {
    if (phase++ == 0) return 0.5f;
    ++resumed;
    return kRoutineDone;
  });
  rt.setTimeScale(0);
  // Two seconds' worth of frames. They still raise the frame count, which is why the ping below
  // has such a high number.
  for (int i = 0; i < 120; ++i) rt.step(kDt);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(resumed, 0);
  rt.setTimeScale(1);
  // Half a second is 30 frames, so after 29 neither the call nor the routine may have run.
  for (int i = 0; i < 29; ++i) rt.step(kDt);
  EXPECT_TRUE(log.empty());
  rt.step(kDt);
  // 1 frame before the call was set, 120 frozen and 30 running make frame 151.
  EXPECT_EQ(log, (std::vector<std::string>{"r.ping@151"}));
  EXPECT_EQ(resumed, 1);
}

TEST_F(Fixture, RepeatingCallsAndCancel) {
  Recorder& r = rt.create("r").add<Recorder>(log, "r");
  rt.step(kDt);
  log.clear();
  r.invokeRepeating("Ping", 0.1f, 0.5f);
  EXPECT_TRUE(r.isInvoking("Ping"));
  for (int i = 0; i < 60; ++i) rt.step(kDt);
  // Set in frame 1: 0.1 s is 6 frames, giving 7, and 0.5 s is 30 more, giving 37. The next would
  // be frame 67, past the 61 run so far.
  EXPECT_EQ(log, (std::vector<std::string>{"r.ping@7", "r.ping@37"}));
  r.cancelInvoke("Ping");
  EXPECT_FALSE(r.isInvoking("Ping"));
  // These frames cover 62 to 121, where calls at 67 and 97 would have come without the cancel.
  for (int i = 0; i < 60; ++i) rt.step(kDt);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Fixture, ASceneLoadEndsTimersAndRoutinesButKeepsSurvivorsAndTimeScale) {
  Recorder* kept = nullptr;
  Recorder* gone = nullptr;
  rt.addScene({"A", [&](Runtime& r) {
                 GameObject& k = r.create("kept");
                 k.setSurviveLoads();
                 kept = &k.add<Recorder>(log, "kept");
                 gone = &r.create("gone").add<Recorder>(log, "gone");
               }});
  rt.addScene({"B", [](Runtime& r) { r.create("b"); }});
  rt.openScene("A");
  rt.step(kDt);
  kept->invoke("Ping", 0.1f);
  gone->invoke("Ping", 0.1f);
  bool routineRan = false;
  gone->startRoutine([&routineRan, phase = 0]() mutable {
    if (phase++ == 0) return 0.1f;
    routineRan = true;
    return kRoutineDone;
  });
  rt.setTimeScale(0.5);
  rt.loadScene("B");
  EXPECT_EQ(rt.sceneName(), "A") << "a load takes effect at the end of the frame";
  rt.step(kDt);
  EXPECT_EQ(rt.sceneName(), "B");
  EXPECT_EQ(rt.find("gone"), nullptr);
  EXPECT_NE(rt.find("kept"), nullptr);
  EXPECT_EQ(rt.time().timeScale, 0.5);
  // Drops what was recorded up to and including the load, so that only calls made in scene B are
  // counted.
  log.clear();
  // At half speed 30 frames are 0.25 s of game time, well past the 0.1 s that both calls and the
  // routine were given. Whatever stays silent was ended by the load and is not merely late.
  for (int i = 0; i < 30; ++i) rt.step(kDt);
  EXPECT_EQ(log.size(), 1u);
  // rfind() with position 0 tests for a prefix, which leaves the frame number open.
  EXPECT_EQ(log[0].rfind("kept.ping", 0), 0u);
  EXPECT_FALSE(routineRan);
}

TEST_F(Fixture, ScenesLoadByBuildIndex) {
  rt.addScene({"A", [](Runtime&) {}});
  rt.addScene({"B", [](Runtime&) {}});
  rt.openScene("A");
  // The index is the order of the addScene() calls, counted from 0, so B is 1.
  rt.loadScene(1);
  rt.step(kDt);
  EXPECT_EQ(rt.sceneName(), "B");
  EXPECT_EQ(rt.sceneIndex(), 1);
}

TEST_F(Fixture, DeactivationStopsRoutinesAndActivationStartsOnce) {
  GameObject& o = rt.create("o");
  Recorder& r = o.add<Recorder>(log, "o");
  o.setActive(false);
  rt.step(kDt);
  // An object that is inactive before its first step awakes all the same; enable and start wait
  // until it is activated.
  EXPECT_EQ(log, (std::vector<std::string>{"o.awake"}));
  o.setActive(true);
  rt.step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"o.awake", "o.enable", "o.start"}));
  bool ran = false;
  r.startRoutine([&ran, phase = 0]() mutable {
    if (phase++ == 0) return 0.0f;
    ran = true;
    return kRoutineDone;
  });
  // The routine had asked to go on after 0 seconds, so without this the next step would have
  // resumed it and set ran.
  o.setActive(false);
  rt.step(kDt);
  EXPECT_FALSE(ran);
}

// The physics keeps world boxes between passes; every way of moving an object or a parent must
// reach them.
TEST_F(Fixture, AKeptBoxFollowsEveryMoveOfItsObjectAndItsParents) {
  GameObject& root = rt.create("root");
  GameObject& mid = rt.create("mid", &root);
  GameObject& leaf = rt.create("leaf", &mid);
  GameObject& other = rt.create("other");
  BoxCollider& box = leaf.add<BoxCollider>(Vec3{1, 2, 3}, Vec3{0, 1, 0}, true);
  rt.step(kDt);
  const Quat quarterTurn = glm::angleAxis(glm::radians(90.0f), Vec3{0, 1, 0});
  // The changes build on one another: each starts from the placement the earlier ones left, so the
  // turn of the root, for instance, also swings the offsets set before it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"its own offset", [&] { leaf.transform().setLocalPosition({1, 0, 0}); }},
      {"its parent's offset", [&] { mid.transform().setLocalPosition({0, 2, 0}); }},
      {"a turn of the root", [&] { root.transform().setLocalRotation(quarterTurn); }},
      {"a scale of the root", [&] { root.transform().setLocalScale({2, 2, 2}); }},
      {"a world position", [&] { leaf.transform().setPosition({5, 5, 5}); }},
      {"a new parent", [&] { mid.setParent(&other); }},
      {"a move of the new parent", [&] { other.transform().setPosition({-7, 0, 3}); }},
  };
  for (const auto& [what, change] : changes) {
    rt.physics().contacts();  // the kept boxes are brought up to date at each pass
    change();
    rt.physics().contacts();
    Vec3 position, scale;
    leaf.transform().placement(position, scale);
    Aabb kept = box.bounds();
    Vec3 centre = (kept.min + kept.max) * 0.5f, size = kept.max - kept.min;
    // The expected box is worked out afresh from the leaf's world position and scale, with the
    // collider's own offset and size scaled in the same way. abs() keeps the size positive should
    // a scale be negative.
    Vec3 wantCentre = position + Vec3{0, 1, 0} * scale, wantSize = glm::abs(Vec3{1, 2, 3} * scale);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(centre[a], wantCentre[a], 1e-4f) << what << ", axis " << a;
      EXPECT_NEAR(size[a], wantSize[a], 1e-4f) << what << ", axis " << a;
    }
  }
}

struct Entries : Component {
  explicit Entries(int& count) : count(count) {}
  COMPONENT(Entries)
  void onTriggerEnter(GameObject&) override { ++count; }
  int& count;
};

TEST_F(Fixture, AMoverTouchesATriggerWhereItsParentMovedIt) {
  GameObject& holder = rt.create("holder");
  GameObject& pickup = rt.create("pickup", &holder);
  pickup.add<BoxCollider>(Vec3{1, 1, 1}, Vec3{0, 0, 0}, true);
  int entered = 0;
  pickup.add<Entries>(entered);
  GameObject& runner = rt.create("runner");
  runner.transform().setPosition({0, 0, -20});
  CharacterMover& mover = runner.add<CharacterMover>(Vec3{1, 1, 1}, Vec3{0, 0, 0});
  rt.step(kDt);
  rt.physics().contacts();
  // Only the parent moves, so the pickup's kept box would stay at z 0 if the change did not reach
  // it. At its end, z -32, the mover spans -32.5 to -31.5 and misses the pickup at -30.5 to -29.5:
  // the path itself has to be tested.
  holder.transform().setLocalPosition({0, 0, -30});
  mover.move({0, 0, -12});
  rt.physics().contacts();
  EXPECT_EQ(entered, 1) << "the path from z -20 to -32 crosses the pickup's new place at -30";
}

// A mover told to pass through a layer falls through its solids onto the next solid of another
// layer, and still touches the triggers inside.
TEST_F(Fixture, AMoverPassesThroughTheSolidsOfTheLayersItIsToldTo) {
  constexpr uint32_t kRoof = 2;
  GameObject& floor = rt.create("floor");
  // One unit thick around y -0.5, so its top is at 0, where a mover that falls through the roof
  // lands.
  floor.add<BoxCollider>(Vec3{10, 1, 10}, Vec3{0, -0.5f, 0}, false);
  GameObject& roof = rt.create("roof");
  // Four units high around y 2, so its top is at 4. The trigger inside reaches only to y 3, so a
  // mover held up by the roof never enters it.
  roof.add<BoxCollider>(Vec3{10, 4, 10}, Vec3{0, 2, 0}, false).layer = kRoof;
  int entered = 0;
  GameObject& inside = rt.create("inside");
  inside.add<BoxCollider>(Vec3{10, 3, 10}, Vec3{0, 1.5f, 0}, true);
  inside.add<Entries>(entered);
  GameObject& runner = rt.create("runner");
  runner.transform().setPosition({0, 6, 0});
  CharacterMover& mover = runner.add<CharacterMover>(Vec3{1, 2, 1}, Vec3{0, 1, 0});
  rt.step(kDt);
  struct Case {
    uint32_t passThrough;
    float landsAt;
    int entries;
  };
  for (Case c : {Case{0, 4, 0}, Case{kRoof, 0, 1}, Case{kDefaultLayer, 4, 0}}) {
    runner.transform().setPosition({0, 6, 0});
    // Takes in the jump back to y 6 before the count is cleared, so contacts from the last case's
    // landing place are not counted in this one.
    rt.physics().contacts();
    entered = 0;
    mover.passThroughLayers = c.passThrough;
    // Twenty units of falling from y 6, more than enough to reach either top; the surplus moves
    // press the mover onto what holds it.
    for (int i = 0; i < 20; ++i) {
      mover.move({0, -1, 0});
      rt.physics().contacts();
    }
    EXPECT_NEAR(runner.transform().position().y, c.landsAt, 0.01f) << "passing through " << c.passThrough;
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_EQ(entered, c.entries) << "passing through " << c.passThrough;
  }
}

// The contact pass keeps one bit per mover. A mover past its bits is refused with an error naming
// its object (the others keep their contacts), a removed mover's bit serves the next one afresh,
// and a strict runtime stops at the refusal.
TEST_F(Fixture, AMoverPastTheContactPassIsRefusedNamingItsObject) {
  rt.setStrict(false);
  rt.log().setEcho(false);
  int entered = 0;
  GameObject& pickup = rt.create("pickup");
  pickup.add<BoxCollider>(Vec3{1, 1, 1}, Vec3{0, 0, 0}, true);
  pickup.add<Entries>(entered);
  std::vector<GameObject*> movers;
  // Runs one past the limit on purpose; the last object has a name of its own, for the error to
  // name.
  for (int i = 0; i <= Physics::kMaxMovers; ++i) {
    GameObject& o = rt.create(i < Physics::kMaxMovers ? "mover" : "one too many");
    o.transform().setPosition({0, 0, -20});
    o.add<CharacterMover>(Vec3{1, 1, 1}, Vec3{0, 0, 0});
    movers.push_back(&o);
  }
  rt.step(kDt);
  EXPECT_EQ(rt.log().errorLines(), 1);
  for (GameObject* o : movers) o->transform().setPosition({0, 0, 0});
  rt.physics().contacts();
  EXPECT_EQ(entered, Physics::kMaxMovers) << "every mover but the refused one enters";

  rt.destroy(*movers[5]);
  // The removal takes effect at the end of this step, so the newcomer is made only after it, when
  // the bit is free again.
  rt.step(kDt);
  rt.create("newcomer").add<CharacterMover>(Vec3{1, 1, 1}, Vec3{0, 0, 0});
  rt.step(kDt);
  // The removed mover was inside the pickup. Had its bit kept that contact, the newcomer at the
  // same place would count as already inside and this entry would be missing.
  EXPECT_EQ(entered, Physics::kMaxMovers + 1) << "the newcomer takes the freed bit, touching nothing yet";
  EXPECT_EQ(rt.log().errorLines(), 1);
}

// The expected message spells out the limit as 32, so a change of Physics::kMaxMovers has to be
// carried over to that text.
TEST(MoverDeathTest, AMoverPastTheContactPassStopsAStrictRuntime) {
  EXPECT_DEATH(
      {
        MemoryStore store;
        Runtime rt(store, 1);
        rt.setStrict(true);
        for (int i = 0; i <= Physics::kMaxMovers; ++i) {
          rt.create(i < Physics::kMaxMovers ? "mover" : "one too many").add<CharacterMover>(Vec3{1, 1, 1}, Vec3{0, 0, 0});
        }
        rt.step(kDt);
      },
      "fatal: a character mover on \"one too many\" is refused: the contact pass holds 32 movers at most");
}
