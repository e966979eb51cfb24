// The frame loop and the object, scene and service bookkeeping around it.
#include "platform/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/preference_store.h"
#include "platform/renderer.h"
#include "platform/ui.h"

namespace {
Runtime* gActive = nullptr;
}  // namespace

Runtime::Runtime(PreferenceStore& store, uint64_t seed) : store_(&store), random_(seed) {
  previous_ = gActive;
  gActive = this;
  ObjectSlots::setStrict(strict_);
  objects_.reserve(4096);
  components_.reserve(8192);
  meshRenderers_.reserve(4096);
  uiElements_.reserve(512);
  for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) list->reserve(1024);
  awakeQueue_.reserve(1024);
  startQueue_.reserve(1024);
  dispatching_.reserve(64);
  removals_.reserve(256);
  doomed_.reserve(256);
  useStore(store);
}

void Runtime::useStore(PreferenceStore& store) {
  store_->setWriteListener(nullptr);
  store_->setFailureListener(nullptr);
  store_ = &store;
  store_->setWriteListener([this](std::string_view key, int value) {
    trace_.event("store", {{"key", key}, {"value", value}});
  });
  store_->setFailureListener([this] {
    log_.warning("could not save " + keyList(store_->unsavedKeys()) + " in the profile: " + store_->saveError() +
                 "; kept to be saved with the next write");
  });
}

Runtime::~Runtime() {
  for (auto& o : objects_) {
    if (!o->parent_) destroy(*o);
  }
  flushRemovals();
  for (const auto& end : ends_) end(*this);
  store_->setWriteListener(nullptr);
  store_->setFailureListener(nullptr);
  // The runtime that began before this one runs on; one that began after it keeps running.
  if (gActive == this) {
    gActive = previous_;
  } else {
    for (Runtime* r = gActive; r; r = r->previous_) {
      if (r->previous_ == this) r->previous_ = previous_;
    }
  }
}

void Runtime::setStrict(bool strict) {
  strict_ = strict;
  ObjectSlots::setStrict(strict);
}

World& World::active() {
  if (!gActive) {
    std::fputs("fatal: no runtime is running\n", stderr);
    std::abort();
  }
  return *gActive;
}

// ---- objects

GameObject& Runtime::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent) o.setParent(parent);
  hierarchyChanged();
  return o;
}

GameObject& Runtime::instantiate(const Template& from, Vec3 position, Quat rotation, GameObject* parent) {
  ++creationDepth_;
  GameObject& root = from(*this);
  if (parent) root.setParent(parent);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  --creationDepth_;
  flushCreation();
  return root;
}

void Runtime::componentAttached(Component& component) {
  components_.push_back(&component);
  if (component.steps_ & kUpdateStep) updaters_.push_back(&component);
  if (component.steps_ & kLateUpdateStep) lateUpdaters_.push_back(&component);
  if (component.steps_ & kFixedUpdateStep) fixedUpdaters_.push_back(&component);
  awakeQueue_.push_back(&component);
}

void Runtime::flushCreation() {
  if (creationDepth_ > 0) return;
  // Creation steps may create more objects: those join the queue and are created in turn.
  for (size_t i = 0; i < awakeQueue_.size(); ++i) {
    Component* c = awakeQueue_[i];
    c->awoken_ = true;
    if (c->publish_) c->publish_(*c);
    c->awake();
    if (c->isActiveAndEnabled()) {
      c->onEnable();
      c->queuedForStart_ = true;
      startQueue_.push_back(c);
    }
  }
  awakeQueue_.clear();
}

void Runtime::activeChanged(GameObject& object, bool becameActive) {
  hierarchyChanged();
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (!c->awoken_ || !c->enabled_ || c->destroyed_) continue;
    if (becameActive) {
      componentEnabled(*c);
    } else {
      componentDisabled(*c);
    }
  }
}

void Runtime::componentEnabled(Component& c) {
  c.onEnable();
  if (!c.started_ && !c.queuedForStart_) {
    c.queuedForStart_ = true;
    startQueue_.push_back(&c);
  }
}

void Runtime::componentDisabled(Component& c) {
  c.onDisable();
  timers_.stopRoutines(c);
}

void Runtime::destroy(GameObject& object) {
  if (object.pooled_) {
    refusePooledRemoval(object);
    return;
  }
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  removals_.push_back(&object);
}

// Its pool would keep handing out the freed object: the copy goes back to the pool instead.
void Runtime::refusePooledRemoval(GameObject& object) {
  std::string what = "\"" + object.name_ + "\" is a pooled copy and is not removed: deactivate it to give it back to its pool";
  log_.error(what);
  if (strict_) {
    std::fprintf(stderr, "fatal: %s\n", what.c_str());
    std::abort();
  }
  object.setActive(false);
}

GameObject* Runtime::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->name_ == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* Runtime::findWithTag(std::string_view tag) const {
  TagLookup* lookup = nullptr;
  for (TagLookup& l : tagLookups_) {
    if (l.tag == tag) lookup = &l;
  }
  if (!lookup) lookup = &tagLookups_.emplace_back(TagLookup{std::string(tag), nullptr, 0});
  if (lookup->version == hierarchyVersion_) return lookup->found;
  lookup->found = nullptr;
  for (const auto& o : objects_) {
    if (o->tag_ == tag && o->activeInHierarchy()) {
      lookup->found = o.get();
      break;
    }
  }
  lookup->version = hierarchyVersion_;
  return lookup->found;
}

int Runtime::countWithTag(std::string_view tag) const {
  int n = 0;
  for (const auto& o : objects_) {
    if (o->tag_ == tag && o->activeInHierarchy()) ++n;
  }
  return n;
}

void Runtime::collectForRemoval(GameObject& object, std::vector<GameObject*>& out) {
  if (object.removing_) return;
  object.removing_ = true;
  object.pendingDestroy_ = true;
  out.push_back(&object);
  for (GameObject* c : object.children_) collectForRemoval(*c, out);
}

void Runtime::destroyNow(std::vector<GameObject*>& doomed) {
  for (GameObject* o : doomed) {
    for (const auto& c : o->components()) {
      if (c->awoken_) c->onDestroy();
      c->destroyed_ = true;
      c->refreshLive();
      timers_.removeOwner(*c);
      ads_.forget(*c);
    }
  }
  auto isDoomedComponent = [](const Component* c) { return c->destroyed_; };
  for (auto* list : {&components_, &updaters_, &lateUpdaters_, &fixedUpdaters_}) std::erase_if(*list, isDoomedComponent);
  std::erase_if(startQueue_, isDoomedComponent);
  std::erase_if(awakeQueue_, isDoomedComponent);
  // Only what this round removes goes: an object an onDestroy() asked to remove still has its
  // components in the lists, and waits for the next round.
  for (GameObject* o : doomed) {
    if (o->parent_ && !o->parent_->removing_) std::erase(o->parent_->children_, o);
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removing_; });
  doomed.clear();
  hierarchyChanged();
}

// Round after round, since an onDestroy() may remove more, until nothing is left to remove.
void Runtime::flushRemovals() {
  while (!removals_.empty()) {
    for (GameObject* o : removals_) collectForRemoval(*o, doomed_);
    removals_.clear();
    destroyNow(doomed_);
  }
}

// ---- scenes

void Runtime::addScene(SceneDefinition scene) { scenes_.push_back(std::move(scene)); }

bool Runtime::hasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneDefinition& s) { return s.name == name; });
}

void Runtime::loadScene(std::string_view name) {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) {
      pendingScene_ = static_cast<int>(i);
      return;
    }
  }
  log_.error("no scene named \"" + std::string(name) + "\"");
  if (strict_) {
    std::fprintf(stderr, "fatal: no scene named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
}

void Runtime::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
    log_.error("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = buildIndex;
}

void Runtime::openScene(std::string_view name) {
  if (inFrame_) {
    std::fprintf(stderr, "fatal: openScene(\"%.*s\") during a frame would free objects the frame is still walking; "
                 "call loadScene(), which switches at the frame's end\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
  loadScene(name);
  switchScene();
}

Camera* Runtime::mainCamera() const {
  for (Camera* c : cameras_) {
    if (c->main && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

const std::string& Runtime::sceneName() const {
  static const std::string none;
  return sceneIndex_ < 0 ? none : scenes_[sceneIndex_].name;
}

void Runtime::switchScene() {
  if (pendingScene_ < 0) return;
  int next = pendingScene_;
  pendingScene_ = -1;
  for (const auto& o : objects_) {
    if (!o->parent_ && !o->surviveLoads_) destroy(*o);
  }
  flushRemovals();
  sceneIndex_ = next;
  trace_.event("scene", {{"name", scenes_[next].name}, {"index", next}});
  ++creationDepth_;
  scenes_[next].build(*this);
  --creationDepth_;
  flushCreation();
}

// ---- the frame

void Runtime::runStarts() {
  // First-frame steps may create objects; their own first frames run in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    c->queuedForStart_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
    flushCreation();
  }
  startQueue_.clear();
}

void Runtime::runFixedSteps() {
  int steps = 0;
  while (time_.fixedAccumulator >= Time::kFixedStep - 1e-9 && steps < Time::kMaxFixedStepsPerFrame) {
    time_.fixedAccumulator -= Time::kFixedStep;
    ++steps;
    size_t count = fixedUpdaters_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = fixedUpdaters_[i];
      if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
    }
    physics_.contacts();
  }
  if (steps == Time::kMaxFixedStepsPerFrame) time_.fixedAccumulator = 0;
}

// Events queued during the phase (by what a press set off) wait for the next frame. While a replay
// plays, the listeners hear only the player's events, which it sets aside, and a replay's event
// that cannot be carried out is the replay's fault: the rest of its events that frame are dropped.
void Runtime::dispatchInput() {
  bool replay = input_.replaying();
  input_.takeQueue(dispatching_);
  for (const InputEvent& e : dispatching_) {
    if (inputListener_) inputListener_(e);
    if (replay) {
      input_.setAside(e);
      continue;
    }
    Refusal refused = dispatch_.dispatch(e);
    if (refused.reason != Refusal::None && refusalListener_) refusalListener_(e, refused);
  }
  if (!replay) return;
  input_.takeFed(dispatching_);
  for (const InputEvent& e : dispatching_) {
    Refusal refused = dispatch_.dispatch(e);
    if (refused.reason == Refusal::None) continue;
    input_.replayRefused(std::move(refused.message));
    break;
  }
}

void Runtime::runUpdates() {
  size_t count = updaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (c->started_ && c->isActiveAndEnabled()) c->update();
  }
}

void Runtime::runLateUpdates() {
  size_t count = lateUpdaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = lateUpdaters_[i];
    if (c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
  }
}

// One frame, phase by phase; each runs to its end before the next begins.
//  1. First frames: start() of each active component that has not started, in creation order.
//  2. Fixed steps: as many 0.02 s physics steps as scaled time has gathered, each fixedUpdate() of
//     every component then the trigger contacts; at most 10 a frame, past which the rest is
//     dropped, so a stall cannot carry the runner through an obstacle.
//  3. Input: the queued events in order (platform/input_dispatch.h); button presses and the
//     player's ad actions run here, and nowhere else.
//  4. Updates: update().
//  5. Timers and routines due by the frame's scaled time.
//  6. Ad events that the network has made due by the unscaled time; the end of the shown ad's
//     countdown, on the real time watched, is queued for the next frame's input phase.
//  7. Network: the answers to requests that came since the last frame (platform/http.h).
//  8. Late updates: lateUpdate().
//  9. Removals: what was destroyed during the frame goes, onDestroy() first.
// 10. Scene switch: a load asked for during the frame ends the old scene and builds the new one.
// Then the focus ring settles on what is on screen, and the trace reports the watched values.
// Creation: awake() runs when the batch that made the component closes. A scene build or a
// template copy is a batch and closes when it returns; anything else made during a phase closes
// with that phase (during the first frames, with the start() that made it), and what was made
// between frames closes as the next frame begins. A component made in phases 2 to 10 starts in
// the next frame; one made in phase 1 starts in the same pass. The per-frame loops visit only what
// was there when they began.
void Runtime::step(double realDelta, double watchedSeconds) {
  inFrame_ = true;
  time_.beginFrame(realDelta);
  trace_.setClock(time_.frameCount, time_.time);
  flushCreation();
  runStarts();
  runFixedSteps();
  flushCreation();
  dispatchInput();
  flushCreation();
  runUpdates();
  flushCreation();
  timers_.run(time_.time);
  flushCreation();
  // A replay has the countdown's ends it recorded, and on its steps' own time it ends none sooner.
  double watched = input_.replaying() ? realDelta : watchedSeconds;
  // The network's own event, never a front end's: a replay takes it among its own.
  if (ads_.update(time_.unscaledTime, watched)) {
    InputEvent ended{.kind = InputEvent::Kind::AdWatched};
    input_.replaying() ? input_.feed(std::move(ended)) : input_.queue(std::move(ended));
  }
  flushCreation();
  http_.deliver();
  flushCreation();
  runLateUpdates();
  flushCreation();
  flushRemovals();
  switchScene();
  inFrame_ = false;
  dispatch_.settleFocus();
  checkWatches();
  input_.endFrame();
}

// ---- services

void Runtime::quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  trace_.event("quit", {});
}

void Runtime::setWording(Wording wording) {
  wording_ = std::move(wording);
  for (Component* e : uiElements_) {
    if (auto* label = dynamic_cast<Label*>(e)) label->reword();
  }
}

void Runtime::word(std::string_view text, std::string& shown) const {
  if (wording_) {
    wording_(text, shown);
  } else {
    shown.assign(text.data(), text.size());
  }
}

void Runtime::openUrl(std::string_view url) {
  bool web = url.starts_with("http://") || url.starts_with("https://");
  if (!web) {
    log_.warning("refused to open \"" + std::string(url) + "\": only http and https addresses open");
    return;
  }
  trace_.event("open", {{"url", url}});
  if (app_) app_->openUrl(url);
}

void Runtime::setSoundVolume(const SoundVolume& volume) {
  if (volume == volume_) return;
  volume_ = volume;
  if (app_) app_->setVolume(volume_);
}

Material& Runtime::material(std::string_view name) {
  for (auto& m : materials_) {
    if (m->name() == name) return *m;
  }
  materials_.push_back(std::make_unique<Material>(std::string(name)));
  return *materials_.back();
}

void Runtime::addStatics(std::string name, std::function<void(FieldWriter&)> write) {
  statics_.emplace_back(std::move(name), std::move(write));
}

void Runtime::watch(std::string name, std::function<std::string()> read) {
  std::string first = read();
  watches_.push_back({std::move(name), std::move(read), std::move(first)});
}

void Runtime::checkWatches() {
  for (Watch& w : watches_) {
    std::string now = w.read();
    if (now == w.last) continue;
    trace_.event("change", {{"name", w.name}, {"value", now}});
    w.last = std::move(now);
  }
}
