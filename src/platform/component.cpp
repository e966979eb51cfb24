// Component services: named calls, routines and the enabled flag.
#include "platform/component.h"

#include <cstdio>
#include <cstdlib>

#include "platform/game_object.h"
#include "platform/runtime.h"

// Carries out what components ask for by going through the object that holds them to its runtime.
// A named operation is looked up in the class's own table, then either run at once or handed to
// the runtime's timers with a due time on the scaled clock; routines go to the same timers.
// Enabling and disabling update the cached live flag before the runtime hears of it. Whatever
// needs the runtime depends on object_, which is null until GameObject::attach sets it, so a
// component's constructor cannot use those calls.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshLive();
  // A component that is not yet awoken, already destroyed or on an inactive object only stores the
  // flag: the runtime is not told.
  if (!object_->activeInHierarchy() || !awoken_ || destroyed_) return;
  if (enabled) {
    runtime().componentEnabled(*this);
  } else {
    runtime().componentDisabled(*this);
  }
}

// Compares text, not pointers, and gives null for an unknown name; a class without OPERATIONS has
// an empty table, so every name is unknown to it.
const Operation* Component::findOperation(std::string_view name) const {
  for (const Operation& op : operations()) {
    if (name == op.name) return &op;
  }
  return nullptr;
}

namespace {
[[noreturn]] void unknownOperation(const Component& c, std::string_view name) {
  // The name is a view that may lack a terminating zero, so its length is passed along.
  std::fprintf(stderr, "fatal: %s has no operation \"%.*s\"\n", c.className(), static_cast<int>(name.size()),
               name.data());
  std::abort();
}
}  // namespace

void Component::call(std::string_view operation) {
  const Operation* op = findOperation(operation);
  if (!op) unknownOperation(*this, operation);
  // The unchecked cast in callOperation holds because the entry comes from this component's own
  // table.
  op->call(*this);
}

// The name is resolved now, so a wrong one stops the process at the request and not when the call
// falls due. At time 12 a delay of 0.5 gives a due time of 12.5; the interval of -1 marks a single
// call.
void Component::invoke(std::string_view operation, float delay) {
  const Operation* op = findOperation(operation);
  if (!op) unknownOperation(*this, operation);
  runtime().timers().invoke(*this, *op, runtime().time().time + delay, -1);
}

// The two times are separate: at time 10, first 2 and interval 0.5 ask for a first call at 12.
void Component::invokeRepeating(std::string_view operation, float first, float interval) {
  const Operation* op = findOperation(operation);
  if (!op) unknownOperation(*this, operation);
  runtime().timers().invoke(*this, *op, runtime().time().time + first, interval);
}

// Unlike invoke(), this does not check the name against operations().
void Component::cancelInvoke(std::string_view operation) { runtime().timers().cancel(*this, operation); }

bool Component::isInvoking(std::string_view operation) const { return runtime().timers().pending(*this, operation); }

void Component::startRoutine(Routine routine) {
  runtime().timers().startRoutine(*this, std::move(routine), runtime().time().time);
}

Runtime& Component::runtime() const { return object_->runtime(); }
const Time& Component::time() const { return runtime().time(); }
PreferenceStore& Component::profile() const { return runtime().store(); }
Random& Component::random() const { return runtime().random(); }
Input& Component::input() const { return runtime().input(); }
InputDispatch& Component::inputDispatch() const { return runtime().inputDispatch(); }
Log& Component::log() const { return runtime().log(); }
Trace& Component::trace() const { return runtime().trace(); }
AdNetwork& Component::ads() const { return runtime().ads(); }
Timers& Component::timers() const { return runtime().timers(); }
AppServices* Component::appServices() const { return runtime().appServices(); }
void Component::setTimeScale(double scale) const { runtime().setTimeScale(scale); }
void Component::setSoundVolume(const SoundVolume& volume) const { runtime().setSoundVolume(volume); }
void Component::loadScene(std::string_view name) const { runtime().loadScene(name); }
void Component::loadScene(int buildIndex) const { runtime().loadScene(buildIndex); }
int Component::sceneIndex() const { return runtime().sceneIndex(); }
GameObject& Component::create(std::string name, GameObject* parent) const { return runtime().create(std::move(name), parent); }
GameObject& Component::instantiate(const Template& from, Vec3 position, Quat rotation, GameObject* parent) const {
  return runtime().instantiate(from, position, rotation, parent);
}
void Component::destroy(GameObject& object) const { runtime().destroy(object); }
GameObject* Component::find(std::string_view name) const { return runtime().find(name); }
GameObject* Component::findWithTag(std::string_view tag) const { return runtime().findWithTag(tag); }
Camera* Component::mainCamera() const { return runtime().mainCamera(); }
void Component::quit() const { runtime().quit(); }
void Component::openUrl(std::string_view url) const { runtime().openUrl(url); }
