// Scene objects and their placement in the hierarchy.
#include "platform/game_object.h"

#include <algorithm>

#include "platform/runtime.h"

// One walk up the parents, each applying its scale, rotation and offset in turn. Most parents
// (pools, containers) are neither turned nor scaled, and those only add their offset.
Vec3 Transform::position() const {
  Vec3 p = localPosition_;
  for (const GameObject* o = object.parent(); o; o = o->parent()) {
    const Transform& t = o->transform();
    if (t.localRotation_ == kNoRotation && t.localScale_ == Vec3{1, 1, 1}) {
      p += t.localPosition_;
    } else {
      // Scale, then turn, then offset: a child at x = 1 under an unturned parent at x = 10 with
      // scale 2 lands at 2 * 1 + 10 = 12.
      p = t.localPosition_ + t.localRotation_ * (t.localScale_ * p);
    }
  }
  return p;
}

void Transform::setPosition(Vec3 world) {
  const GameObject* parent = object.parent();
  if (!parent) {
    setLocalPosition(world);
    return;
  }
  const Transform& p = parent->transform();
  // Undoes the parent's offset, turn and scale in the reverse order: world x = 12 under a parent
  // at 10 with scale 2 gives local 1. The parent's scale must not be zero on any axis.
  setLocalPosition((glm::inverse(p.rotation()) * (world - p.position())) / p.lossyScale());
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  // The parent's turn goes on the left because it applies after the child's.
  for (const GameObject* o = object.parent(); o; o = o->parent()) q = o->transform().localRotation_ * q;
  return q;
}

void Transform::setRotation(Quat world) {
  const GameObject* parent = object.parent();
  setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

// Multiplies axis by axis and ignores turns, so it is only approximate where a turned object sits
// under an unevenly scaled one.
Vec3 Transform::lossyScale() const {
  Vec3 scale = localScale_;
  for (const GameObject* o = object.parent(); o; o = o->parent()) scale *= o->transform().localScale_;
  return scale;
}

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), slot_(ObjectSlots::claim(*this)), name_(std::move(name)), transform_(*this) {}

// The slot keeps a copy of the name for the message about handles that outlive the object.
GameObject::~GameObject() { ObjectSlots::release(slot_, name_.c_str()); }

void GameObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  runtime_.hierarchyChanged();
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Renewed before the change spreads, so code run by the deactivation already finds the old
  // handles out of use.
  if (pooled_ && !active) ObjectSlots::renew(slot_);
  refreshActive();
}

void GameObject::refreshActive() {
  bool now = active_ && (!parent_ || parent_->inHierarchy_);
  // Children derive their flag from this one, so if it stays the same nothing below can change and
  // the walk ends.
  if (now == inHierarchy_) return;
  inHierarchy_ = now;
  // Live flags come first, so whatever the runtime calls sees the new state; children follow after
  // their parent.
  for (const auto& c : components_) c->refreshLive();
  runtime_.activeChanged(*this, now);
  for (GameObject* c : children_) c->refreshActive();
}

void GameObject::setParent(GameObject* parent) {
  if (parent_) {
    std::erase(parent_->children_, this);
    // boxesBelow_ includes this object's own boxes, so the whole subtree's count leaves every old
    // ancestor and joins every new one.
    parent_->addBoxes(-boxesBelow_);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->addBoxes(boxesBelow_);
  }
  runtime_.hierarchyChanged();
  refreshActive();
  // Local values are kept, so the world placement may shift with the new parent.
  placementChanged(true);
}

void GameObject::tellPhysics(bool self) {
  if (self && boxes_ > 0) runtime_.physics().moved(*this);
  // Children pass true even when this object only turned, because a turn here moves their boxes;
  // subtrees without boxes are skipped.
  for (GameObject* c : children_) c->placementChanged(true);
}

void GameObject::addBoxes(int n) {
  for (GameObject* o = this; o; o = o->parent_) o->boxesBelow_ += n;
}

GameObject* GameObject::child(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

// Matches the exact class name, whereas the template get() also accepts derived classes.
Component* GameObject::get(std::string_view className) const {
  for (const auto& c : components_) {
    if (className == c->className()) return c.get();
  }
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Needs object_ set, as it reads the object's active flag.
  component->refreshLive();
  components_.push_back(std::move(component));
  runtime_.componentAttached(*components_.back());
}
