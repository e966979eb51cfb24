// Components: the behaviour attached to scene objects, called by the runtime's frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/math.h"
#include "platform/template.h"

class AdNetwork;
class AppServices;
class Camera;
class Component;
class GameObject;
class Input;
class InputDispatch;
class Log;
class PreferenceStore;
class Random;
class Runtime;
class Timers;
class Trace;
class Transform;
struct SoundVolume;
struct Time;

// An operation that buttons, delayed calls and repeating calls reach by name.
struct Operation {
  const char* name;
  void (*call)(Component&);
};

template <class C, void (C::*Method)()>
void callOperation(Component& c) {
  (static_cast<C&>(c).*Method)();
}

// In a component class's body: its className(), as the snapshot, button bindings and named calls
// know it, and `Self` for OPERATIONS; the class's name written once.
#define COMPONENT(C)                                             \
 public:                                                         \
  using Self = C;                                                \
  static constexpr const char* componentName() { return #C; }    \
  const char* className() const override { return componentName(); }

// In a component class's body, after COMPONENT: the operations buttons and named calls reach, each
// named after its method and written once.
#define OPERATIONS(...)                                                                      \
  std::span<const Operation> operations() const override {                                   \
    static constexpr Operation ops[] = {LANEDASH_FOR_EACH(LANEDASH_OPERATION, __VA_ARGS__)}; \
    return ops;                                                                              \
  }
#define LANEDASH_OPERATION(method) Operation{#method, &callOperation<Self, &Self::method>}
#define LANEDASH_FOR_EACH(f, ...) \
  LANEDASH_PICK(__VA_ARGS__, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)(f, __VA_ARGS__)
#define LANEDASH_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, n, ...) LANEDASH_EACH_##n
#define LANEDASH_EACH_1(f, a) f(a)
#define LANEDASH_EACH_2(f, a, ...) f(a), LANEDASH_EACH_1(f, __VA_ARGS__)
#define LANEDASH_EACH_3(f, a, ...) f(a), LANEDASH_EACH_2(f, __VA_ARGS__)
#define LANEDASH_EACH_4(f, a, ...) f(a), LANEDASH_EACH_3(f, __VA_ARGS__)
#define LANEDASH_EACH_5(f, a, ...) f(a), LANEDASH_EACH_4(f, __VA_ARGS__)
#define LANEDASH_EACH_6(f, a, ...) f(a), LANEDASH_EACH_5(f, __VA_ARGS__)
#define LANEDASH_EACH_7(f, a, ...) f(a), LANEDASH_EACH_6(f, __VA_ARGS__)
#define LANEDASH_EACH_8(f, a, ...) f(a), LANEDASH_EACH_7(f, __VA_ARGS__)
#define LANEDASH_EACH_9(f, a, ...) f(a), LANEDASH_EACH_8(f, __VA_ARGS__)
#define LANEDASH_EACH_10(f, a, ...) f(a), LANEDASH_EACH_9(f, __VA_ARGS__)
#define LANEDASH_EACH_11(f, a, ...) f(a), LANEDASH_EACH_10(f, __VA_ARGS__)
#define LANEDASH_EACH_12(f, a, ...) f(a), LANEDASH_EACH_11(f, __VA_ARGS__)
#define LANEDASH_EACH_13(f, a, ...) f(a), LANEDASH_EACH_12(f, __VA_ARGS__)
#define LANEDASH_EACH_14(f, a, ...) f(a), LANEDASH_EACH_13(f, __VA_ARGS__)
#define LANEDASH_EACH_15(f, a, ...) f(a), LANEDASH_EACH_14(f, __VA_ARGS__)
#define LANEDASH_EACH_16(f, a, ...) f(a), LANEDASH_EACH_15(f, __VA_ARGS__)

// Reads a component's state for the snapshot, field by field.
class FieldWriter {
 public:
  virtual ~FieldWriter() = default;
  virtual void field(const char* name, bool value) = 0;
  virtual void field(const char* name, int value) = 0;
  virtual void field(const char* name, float value) = 0;
  virtual void field(const char* name, std::string_view value) = 0;
  void field(const char* name, const char* value) { field(name, std::string_view(value)); }
};

// A snapshot field named after the member it shows, the name written once.
#define WRITE_FIELD(out, member) (out).field(#member, member)

// A resumable routine: each call runs up to its next wait and returns the seconds to wait
// (scaled time), or kRoutineDone when it has finished.
using Routine = std::function<float()>;
inline constexpr float kRoutineDone = -1.0f;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The class name, as the snapshot, button bindings and named calls know it.
  virtual const char* className() const = 0;
  virtual std::span<const Operation> operations() const { return {}; }
  virtual void snapshot(FieldWriter&) const {}
  // What the state hash (state_hash.h) takes of it: its snapshot, less what tells how the run is
  // watched or what came before it rather than what happens in it.
  virtual void hashFields(FieldWriter& out) const { snapshot(out); }

  // Lifecycle, in the order the runtime calls it.
  virtual void awake() {}                  // creation; every component of a batch before any start
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}                  // first frame
  virtual void update() {}                 // every frame
  virtual void lateUpdate() {}             // after all per-frame steps
  virtual void fixedUpdate() {}            // every physics step
  virtual void onTriggerEnter(GameObject&) {}
  virtual void onDestroy() {}

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Runtime& runtime() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }
  bool started() const { return started_; }
  bool awoken() const { return awoken_; }
  // Its object's removal has reached it: its onDestroy() has run.
  bool destroyed() const { return destroyed_; }

  // Named calls in scaled time; the name must be one of operations().
  void invoke(std::string_view operation, float delay);
  void invokeRepeating(std::string_view operation, float first, float interval);
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;
  // Runs the routine at once up to its first wait; it ends with this component or its object's deactivation.
  void startRoutine(Routine routine);

  const Operation* findOperation(std::string_view name) const;
  // Calls the named operation now; an unknown name is a programming error and stops the process.
  void call(std::string_view operation);

  // The runtime's services and calls a component makes, so that a component needs the headers of
  // the services it uses and not the runtime's (each is the runtime's call of the same name).
  const Time& time() const;
  PreferenceStore& profile() const;  // the runtime's store()
  Random& random() const;
  Input& input() const;
  InputDispatch& inputDispatch() const;
  Log& log() const;
  Trace& trace() const;
  AdNetwork& ads() const;
  Timers& timers() const;
  AppServices* appServices() const;
  void setTimeScale(double scale) const;
  void setSoundVolume(const SoundVolume& volume) const;
  void loadScene(std::string_view name) const;
  void loadScene(int buildIndex) const;
  int sceneIndex() const;
  GameObject& create(std::string name, GameObject* parent = nullptr) const;
  GameObject& instantiate(const Template& from, Vec3 position, Quat rotation, GameObject* parent = nullptr) const;
  // Removal takes effect at the end of the frame.
  void destroy(GameObject& object) const;
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  Camera* mainCamera() const;
  void quit() const;
  void openUrl(std::string_view url) const;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool queuedForStart_ = false;
  bool destroyed_ = false;
  // Enabled, not removed, and its object active in the hierarchy: kept up to date at each of those
  // changes, so the frame loop reads only the component.
  bool live_ = false;
  void refreshLive();
  uint8_t steps_ = 0;  // the per-frame steps its class overrides
  // Publishes it as its class's instance (platform/instance.h) as it is created; null for a class that has none.
  void (*publish_)(Component&) = nullptr;
};

// The per-frame steps a component class overrides: the frame loop visits a component only in those.
enum FrameStep : uint8_t { kUpdateStep = 1, kLateUpdateStep = 2, kFixedUpdateStep = 4 };
template <class T>
constexpr uint8_t frameStepsOf() {
  using Empty = void (Component::*)();
  uint8_t steps = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), Empty>) steps |= kUpdateStep;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Empty>) steps |= kLateUpdateStep;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Empty>) steps |= kFixedUpdateStep;
  return steps;
}
