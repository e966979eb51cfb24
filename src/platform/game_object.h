// Scene objects: name, tag, active flag, parent and children, transform, components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

class GameObject;

// Every change of a local value goes through a setter, so the physics learns which boxes moved.
class Transform {
 public:
  explicit Transform(GameObject& owner) : object(owner) {}
  GameObject& object;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 local);
  void setLocalRotation(Quat local);
  void setLocalScale(Vec3 local);

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 lossyScale() const;
  // The world position and scale in one walk up the parents.
  void placement(Vec3& position, Vec3& scale) const;

 private:
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1, 1, 1};
};

class GameObject {
 public:
  GameObject(Runtime& runtime, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return inHierarchy_; }
  void setActive(bool active);
  bool surviveLoads() const { return surviveLoads_; }
  // Kept, with its children, when another scene loads.
  void setSurviveLoads() { surviveLoads_ = true; }
  bool pendingDestroy() const { return pendingDestroy_; }
  // Owned by a pool, which hands it out again: it is given back by deactivating it, never removed,
  // and the handles taken of it while it was out read as empty from then on.
  void setPooled() { pooled_ = true; }
  bool pooled() const { return pooled_; }
  // Its place among the object slots, which its handles check.
  const ObjectSlots::Id& slot() const { return slot_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void setParent(GameObject* parent);
  // This object (unless only its own turn changed: boxes do not turn) and everything under it moved.
  void placementChanged(bool self) {
    if (boxesBelow_ > (self ? 0 : boxes_)) tellPhysics(self);
  }
  // A direct child by name, active or not.
  GameObject* child(std::string_view name) const;

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    component.steps_ = frameStepsOf<T>();
    if constexpr (requires { T::instance.publish(component); }) {
      component.publish_ = [](Component& c) { T::instance.publish(static_cast<T&>(c)); };
    }
    attach(std::move(owned));
    return component;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  Component* get(std::string_view className) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Runtime& runtime() const { return runtime_; }

 private:
  friend class Runtime;
  void attach(std::unique_ptr<Component> component);
  // Keeps the cached hierarchy flag of this object and its children, telling the runtime of changes.
  void refreshActive();
  void tellPhysics(bool self);
  friend class BoxCollider;
  // Counts the box on this object and its parents.
  void addBoxes(int n);
  // Box colliders on this object, and on it and everything under it: a move walks only where boxes are.
  int boxes_ = 0;
  int boxesBelow_ = 0;

  Runtime& runtime_;
  ObjectSlots::Id slot_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool inHierarchy_ = true;
  bool surviveLoads_ = false;
  bool pendingDestroy_ = false;
  bool removing_ = false;
  bool pooled_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

inline Transform& Component::transform() const { return object_->transform(); }
inline void Component::refreshLive() { live_ = enabled_ && !destroyed_ && object_->activeInHierarchy(); }

inline void Transform::setLocalPosition(Vec3 local) {
  localPosition_ = local;
  object.placementChanged(true);
}

// Inline: every coin turns each frame, and a box does not turn with its object; only the boxes
// below it move.
inline void Transform::setLocalRotation(Quat local) {
  localRotation_ = local;
  object.placementChanged(false);
}

inline void Transform::setLocalScale(Vec3 local) {
  localScale_ = local;
  object.placementChanged(true);
}

// Inline: the contact pass asks this of every trigger box in every physics step.
inline void Transform::placement(Vec3& position, Vec3& scale) const {
  position = localPosition_;
  scale = localScale_;
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    const Transform& t = o->transform();
    if (t.localRotation_ == kNoRotation && t.localScale_ == Vec3{1, 1, 1}) {
      position += t.localPosition_;
      continue;
    }
    position = t.localPosition_ + t.localRotation_ * (t.localScale_ * position);
    scale *= t.localScale_;
  }
}
