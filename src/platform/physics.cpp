// Box physics: axis-by-axis mover resolution and swept trigger contacts.
#include "platform/physics.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace {
Aabb boxAt(Vec3 position, Vec3 scale, Vec3 center, Vec3 size) {
  Vec3 c = position + center * scale;
  Vec3 half = glm::abs(size * scale) * 0.5f;
  return {c - half, c + half};
}

void dispatchEnter(GameObject& self, GameObject& other) {
  for (const auto& c : self.components()) {
    if (c->isActiveAndEnabled()) c->onTriggerEnter(other);
  }
}
}  // namespace

void BoxCollider::awake() { runtime().physics().add(*this); }
void BoxCollider::onDestroy() { runtime().physics().remove(*this); }

Aabb BoxCollider::bounds() const {
  const Transform& t = transform();
  return boxAt(t.position(), t.lossyScale(), center, size);
}

void CharacterMover::awake() { index_ = runtime().physics().add(*this); }
void CharacterMover::onDestroy() { runtime().physics().remove(*this); }

Aabb CharacterMover::bounds() const {
  const Transform& t = transform();
  return boxAt(t.position(), t.lossyScale(), center, size);
}

bool CharacterMover::resolveAxis(Vec3& position, int axis, float delta) {
  if (delta == 0) return false;
  position[axis] += delta;
  Vec3 scale = transform().lossyScale();
  bool hit = false;
  for (BoxCollider* c : runtime().physics().colliders()) {
    if (c->isTrigger || &c->gameObject() == &gameObject() || !c->isActiveAndEnabled()) continue;
    Aabb solid = c->bounds();
    Aabb self = boxAt(position, scale, center, size);
    if (!self.overlaps(solid)) continue;
    hit = true;
    float offsetToMin = self.min[axis] - position[axis];
    float offsetToMax = self.max[axis] - position[axis];
    if (delta > 0) {
      position[axis] = solid.min[axis] - offsetToMax - Physics::kSkin;
    } else {
      position[axis] = solid.max[axis] - offsetToMin + Physics::kSkin;
    }
  }
  return hit;
}

bool CharacterMover::supported(Vec3 position) const {
  Aabb feet = boxAt(position, transform().lossyScale(), center, size);
  feet.max.y = feet.min.y;
  feet.min.y -= 2 * Physics::kSkin;
  for (BoxCollider* c : runtime().physics().colliders()) {
    if (c->isTrigger || &c->gameObject() == &gameObject() || !c->isActiveAndEnabled()) continue;
    if (feet.overlaps(c->bounds())) return true;
  }
  return false;
}

void CharacterMover::move(Vec3 displacement) {
  Vec3 position = transform().position();
  // Height first, so a landing is settled before the sideways and forward parts.
  bool landed = resolveAxis(position, 1, displacement.y) && displacement.y < 0;
  resolveAxis(position, 0, displacement.x);
  resolveAxis(position, 2, displacement.z);
  grounded_ = displacement.y <= 0 && (landed || supported(position));
  transform().setPosition(position);
}

void Physics::remove(BoxCollider& c) { std::erase(colliders_, &c); }

int Physics::add(CharacterMover& m) {
  movers_.push_back(&m);
  return static_cast<int>(movers_.size() - 1) % kMaxMovers;
}

void Physics::remove(CharacterMover& m) { std::erase(movers_, &m); }

void Physics::contacts() {
  for (size_t mi = 0; mi < movers_.size(); ++mi) {
    CharacterMover* mover = movers_[mi];
    if (!mover->isActiveAndEnabled()) continue;
    Aabb now = mover->bounds();
    Aabb path = mover->hasSwept_ ? now.merged(mover->sweptFrom_) : now;
    mover->sweptFrom_ = now;
    mover->hasSwept_ = true;
    uint32_t bit = 1u << mover->index_;
    // Callbacks may add boxes; those take part from the next pass.
    size_t count = colliders_.size();
    for (size_t i = 0; i < count && i < colliders_.size(); ++i) {
      BoxCollider* trigger = colliders_[i];
      if (!trigger->isTrigger || !trigger->isActiveAndEnabled()) continue;
      bool overlapping = path.overlaps(trigger->bounds());
      bool was = (trigger->touching_ & bit) != 0;
      trigger->touching_ = overlapping ? (trigger->touching_ | bit) : (trigger->touching_ & ~bit);
      if (!overlapping || was) continue;
      GameObject& a = mover->gameObject();
      GameObject& b = trigger->gameObject();
      dispatchEnter(a, b);
      dispatchEnter(b, a);
    }
  }
}
