// Scene objects and their placement in the hierarchy.
#include "platform/game_object.h"

#include <algorithm>

#include "platform/runtime.h"

Vec3 Transform::position() const {
  const GameObject* parent = object.parent();
  if (!parent) return localPosition;
  const Transform& p = parent->transform();
  return p.position() + p.rotation() * (p.lossyScale() * localPosition);
}

void Transform::setPosition(Vec3 world) {
  const GameObject* parent = object.parent();
  if (!parent) {
    localPosition = world;
    return;
  }
  const Transform& p = parent->transform();
  localPosition = (glm::inverse(p.rotation()) * (world - p.position())) / p.lossyScale();
}

Quat Transform::rotation() const {
  const GameObject* parent = object.parent();
  return parent ? parent->transform().rotation() * localRotation : localRotation;
}

void Transform::setRotation(Quat world) {
  const GameObject* parent = object.parent();
  localRotation = parent ? glm::inverse(parent->transform().rotation()) * world : world;
}

Vec3 Transform::lossyScale() const {
  const GameObject* parent = object.parent();
  return parent ? parent->transform().lossyScale() * localScale : localScale;
}

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this) {}

void GameObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  runtime_.hierarchyChanged();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  active_ = active;
  if (parentActive) propagateActive(active);
}

void GameObject::propagateActive(bool becameActive) {
  runtime_.activeChanged(*this, becameActive);
  for (GameObject* c : children_) {
    if (c->active_) c->propagateActive(becameActive);
  }
}

void GameObject::setParent(GameObject* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  runtime_.hierarchyChanged();
}

GameObject* GameObject::child(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

Component* GameObject::get(std::string_view className) const {
  for (const auto& c : components_) {
    if (className == c->className()) return c.get();
  }
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  components_.push_back(std::move(component));
  runtime_.componentAttached(*components_.back());
}
