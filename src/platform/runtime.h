// The runtime: scene objects, the frame loop, scenes, and the services the game reaches. A
// component reaches the services through its own calls (component.h) and the services' headers;
// scene and template code builds through the world the runtime is (world.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/app_services.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/input_dispatch.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/sound_volume.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/timers.h"
#include "platform/trace.h"
#include "platform/world.h"

class Camera;
class Component;
class FieldWriter;
class GameObject;
class Material;
class MeshRenderer;
class PreferenceStore;

class Runtime final : public World {
 public:
  Runtime(PreferenceStore& store, uint64_t seed);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Objects. create() and the calls marked override are the world's (world.h).
  GameObject& instantiate(const Template& from, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  // Removal takes effect at the end of the frame. A pooled copy is not removed: that is an error
  // (fatal where the runtime is strict), and the copy is deactivated, which gives it back.
  void destroy(GameObject& object);
  GameObject* find(std::string_view name) const override;
  GameObject* findWithTag(std::string_view tag) const;
  int countWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const override { return objects_; }
  const std::vector<Component*>& components() const { return components_; }

  // Scenes, in build order. A load takes effect at the end of the frame.
  void addScene(SceneDefinition scene);
  bool hasScene(std::string_view name) const;
  // An unknown name is logged as an error, and stops the process where the runtime is strict.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  // Loads at once, between frames; during a frame it would free objects the frame still walks, so
  // it stops the process there (loadScene is the way).
  void openScene(std::string_view name);
  int sceneIndex() const { return sceneIndex_; }
  const std::string& sceneName() const;
  const std::vector<SceneDefinition>& scenes() const { return scenes_; }
  // Strict in debug builds and in tests: a name the game gets wrong, or a limit it runs past, fails
  // at once, naming it.
  void setStrict(bool strict);
  bool strict() const { return strict_; }

  // One frame of `realDelta` seconds; its phases are listed above its definition. `watchedSeconds`
  // is the real time a front end measured since the last frame, which the ad on screen counts (a
  // stall that the frame's time leaves out still passes for whoever watches); headless, and while
  // a replay plays, it is the frame's own time.
  void step(double realDelta) { step(realDelta, realDelta); }
  void step(double realDelta, double watchedSeconds);

  // Services.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setTimeScale(double scale) { time_.timeScale = scale; }
  Input& input() { return input_; }
  InputDispatch& inputDispatch() { return dispatch_; }
  const InputDispatch& inputDispatch() const { return dispatch_; }
  // Told of every event a front end queued as the input phase takes it, a replay's own aside (a
  // recording listens).
  void setInputListener(std::function<void(const InputEvent&)> listener) { inputListener_ = std::move(listener); }
  const std::function<void(const InputEvent&)>& inputListener() const { return inputListener_; }
  // Told of every such event the input phase could not carry out, with the reason (a script
  // listens); a replay's events that cannot be are the replay's (Input::replayFault).
  void setRefusalListener(std::function<void(const InputEvent&, const Refusal&)> listener) {
    refusalListener_ = std::move(listener);
  }
  PreferenceStore& store() override { return *store_; }
  // Another profile from now on (a replay's copy, then the player's again); the trace follows it,
  // and a save that starts to fail is a warning naming what is left unsaved.
  void useStore(PreferenceStore& store);
  Random& random() { return random_; }
  Trace& trace() { return trace_; }
  Log& log() { return log_; }
  Physics& physics() { return physics_; }
  AdNetwork& ads() { return ads_; }
  Timers& timers() { return timers_; }
  Http& http() { return http_; }
  void setAppServices(AppServices* services) {
    app_ = services;
    if (app_) app_->setVolume(volume_);
  }
  // How a text reaches the player: the game's own words (the ones the trace and the snapshot
  // read) turned into the words shown, in the player's language. Unset, they are shown as they are.
  using Wording = std::function<void(std::string_view text, std::string& shown)>;
  // A new wording reaches the labels already made at once.
  void setWording(Wording wording);
  void word(std::string_view text, std::string& shown) const;
  // How loud the sound device plays; a change reaches it at once.
  void setSoundVolume(const SoundVolume& volume);
  const SoundVolume& soundVolume() const { return volume_; }
  // How much larger than their own size the player wants texts drawn (1, 1.25, 1.5).
  float textScale() const { return textScale_; }
  void setTextScale(float scale) { textScale_ = scale; }
  void quit();
  bool quitRequested() const { return quitRequested_; }
  // http and https only; anything else is refused with a warning.
  void openUrl(std::string_view url);
  AppServices* appServices() const override { return app_; }
  Material& material(std::string_view name) override;
  // What the window draws, in creation order: kept by the drawn components themselves.
  std::vector<MeshRenderer*>& meshRenderers() { return meshRenderers_; }
  std::vector<Component*>& uiElements() { return uiElements_; }
  std::vector<Camera*>& cameras() { return cameras_; }
  // The first active camera flagged main, or null.
  Camera* mainCamera() const;

  // Process-wide values the snapshot shows under `name` (the game's statics).
  void addStatics(std::string name, std::function<void(FieldWriter&)> write);
  const std::vector<std::pair<std::string, std::function<void(FieldWriter&)>>>& statics() const { return statics_; }

  // Called as the runtime ends, once its objects are gone and before it lets go of its profile: for
  // the game's process-wide values that belong to this runtime and must not reach the next.
  void onEnd(std::function<void(Runtime&)> end) { ends_.push_back(std::move(end)); }

  // A value the trace reports whenever it changes (checked after every frame).
  void watch(std::string name, std::function<std::string()> read);
  void checkWatches();

  // Calls from GameObject and Component.
  void componentAttached(Component& component);
  void activeChanged(GameObject& object, bool becameActive);
  // The component alone became active and enabled, or stopped being so.
  void componentEnabled(Component& component);
  void componentDisabled(Component& component);
  // Objects came, went, changed tag or active state: look-ups by tag search again.
  void hierarchyChanged() { ++hierarchyVersion_; }

 private:
  GameObject& createObject(std::string name, GameObject* parent) override;
  void flushCreation();
  void runStarts();
  void runFixedSteps();
  void dispatchInput();
  void runUpdates();
  void runLateUpdates();
  void flushRemovals();
  void switchScene();
  void refusePooledRemoval(GameObject& object);
  void collectForRemoval(GameObject& object, std::vector<GameObject*>& out);
  void destroyNow(std::vector<GameObject*>& doomed);

  PreferenceStore* store_;
  Trace trace_;
  Log log_{trace_};
  AdNetwork ads_{trace_};
  Random random_;
  Time time_;
  Input input_;
  InputDispatch dispatch_{*this};
  std::vector<InputEvent> dispatching_;
  std::function<void(const InputEvent&)> inputListener_;
  std::function<void(const InputEvent&, const Refusal&)> refusalListener_;
  Physics physics_;
  Timers timers_;
  Http http_;
  AppServices* app_ = nullptr;
  Wording wording_;
  SoundVolume volume_;
  float textScale_ = 1;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<Component*> uiElements_;
  std::vector<Camera*> cameras_;
  // The components that have each per-frame step, in creation order.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> awakeQueue_;
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> removals_;
  std::vector<GameObject*> doomed_;
  int creationDepth_ = 0;
  bool inFrame_ = false;

  std::vector<SceneDefinition> scenes_;
  int sceneIndex_ = -1;
  int pendingScene_ = -1;
#ifdef NDEBUG
  bool strict_ = false;
#else
  bool strict_ = true;
#endif

  // The first active object of a tag, remembered until the hierarchy changes.
  struct TagLookup {
    std::string tag;
    GameObject* found = nullptr;
    uint64_t version = 0;
  };
  mutable std::vector<TagLookup> tagLookups_;
  uint64_t hierarchyVersion_ = 1;

  struct Watch {
    std::string name;
    std::function<std::string()> read;
    std::string last;
  };
  std::vector<Watch> watches_;
  std::vector<std::pair<std::string, std::function<void(FieldWriter&)>>> statics_;
  std::vector<std::function<void(Runtime&)>> ends_;
  std::vector<std::unique_ptr<Material>> materials_;
  // The runtime that was running when this one began; World::active() goes back to it at the end.
  Runtime* previous_ = nullptr;
};
