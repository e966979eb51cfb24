// The runner template.
#include "scenes/runner_template.h"

#include "platform/animator.h"
#include "player/PlayerScript.h"

namespace {
// The runner's box: as wide and deep as a person, 2 units tall, 1 when rolling.
constexpr Vec3 kRunnerSize{0.8f, 2.0f, 0.8f};

GameObject& hiddenChild(Runtime& rt, GameObject& parent, const char* name) {
  GameObject& o = rt.create(name, &parent);
  o.setActive(false);
  return o;
}
}  // namespace

GameObject& makeRunner(Runtime& rt) {
  GameObject& runner = rt.create("Player");
  runner.setTag("Player");
  CharacterMover& mover = runner.add<CharacterMover>(kRunnerSize, Vec3{0, kRunnerSize.y / 2, 0});
  runner.add<Animator>();
  PlayerScript& script = runner.add<PlayerScript>();
  script.controller = &mover;
  script.standingHeight = kRunnerSize.y;
  script.rollingHeight = kRunnerSize.y / 2;
  script.orb = &hiddenChild(rt, runner, "orb");
  script.Ucak = &hiddenChild(rt, runner, "Ucak");
  script.Magnet = &hiddenChild(rt, runner, "Magnet");
  return runner;
}
