// The run's events reach their one listener only while it is there.
#include <gtest/gtest.h>

#include "core/run_events.h"
#include "platform/game_object.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"

namespace {
// Never stops listening by itself: its removal alone ends what it hears.
struct Ear : Component {
  COMPONENT(Ear)
  static void heard(RunEvent, Component& self) { ++static_cast<Ear&>(self).count; }
  int count = 0;
};
}  // namespace

TEST(RunEvents, AListenerRemovedWithoutStoppingIsNeverCalledAgain) {
  MemoryStore store;
  Runtime rt(store, 1);
  rt.setStrict(false);
  GameObject& o = rt.create("Ear");
  RunEvents::listen(o.add<Ear>(), &Ear::heard);
  RunEvents::tell(RunEvent::Jump);
  EXPECT_EQ(o.get<Ear>()->count, 1);
  rt.destroy(o);
  rt.step(1.0 / 60);
  RunEvents::tell(RunEvent::Jump);  // reaches nothing freed
  rt.setStrict(true);
  EXPECT_DEATH(RunEvents::tell(RunEvent::Jump), "fatal: a handle to Ear on \"Ear\" was read after its object was removed");
  Ear& next = rt.create("Next").add<Ear>();
  RunEvents::listen(next, &Ear::heard);
  RunEvents::stopListening(next);
}
