// Box physics: axis-by-axis mover resolution and swept trigger contacts.
#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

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

// The moving box of a sweep: the larger of its two ends' sizes, its centre going from start to end.
struct Sweep {
  Vec3 half, start, end;
};

Sweep sweepOf(const Aabb& from, const Aabb& to) {
  return {glm::max(from.max - from.min, to.max - to.min) * 0.5f, (from.min + from.max) * 0.5f, (to.min + to.max) * 0.5f};
}

// Everything the moving box covers on its way.
Aabb sweptHull(const Aabb& from, const Aabb& to) {
  Sweep s = sweepOf(from, to);
  return {glm::min(s.start, s.end) - s.half, glm::max(s.start, s.end) + s.half};
}
}  // namespace

bool sweptOverlaps(const Aabb& from, const Aabb& to, const Aabb& target) {
  auto [half, start, end] = sweepOf(from, to);
  Vec3 delta = end - start;
  Vec3 low = target.min - half, high = target.max + half;
  float enter = 0, leave = 1;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(delta[a]) < 1e-7f) {
      if (start[a] <= low[a] || start[a] >= high[a]) return false;
      continue;
    }
    float t0 = (low[a] - start[a]) / delta[a], t1 = (high[a] - start[a]) / delta[a];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter >= leave) return false;
  }
  return true;
}

void BoxCollider::awake() {
  ++gameObject().boxes_;
  gameObject().addBoxes(1);
  runtime().physics().add(*this);
}

void BoxCollider::onDestroy() {
  --gameObject().boxes_;
  gameObject().addBoxes(-1);
  runtime().physics().remove(*this);
}

void BoxCollider::onDisable() {
  Physics& physics = runtime().physics();
  physics.listOf(*this).touching[static_cast<size_t>(slot_)] = 0;
}

Aabb BoxCollider::bounds() const {
  return moved_ ? worldBounds() : runtime().physics().listOf(*this).boxes[static_cast<size_t>(slot_)];
}

Aabb BoxCollider::worldBounds() const {
  Vec3 position, scale;
  transform().placement(position, scale);
  return boxAt(position, scale, center, size);
}

void CharacterMover::awake() {
  index_ = runtime().physics().add(*this);
  if (index_ < 0) refuse();
  nearby_.reserve(256);
}

void CharacterMover::refuse() {
  std::string line = "a character mover on \"" + gameObject().name() + "\" is refused: the contact pass holds " +
                     std::to_string(Physics::kMaxMovers) + " movers at most";
  runtime().log().error(line);
  if (runtime().strict()) {
    std::fprintf(stderr, "fatal: %s\n", line.c_str());
    std::abort();
  }
}

void CharacterMover::onDestroy() { runtime().physics().remove(*this); }

Aabb CharacterMover::bounds() const {
  Vec3 position, scale;
  transform().placement(position, scale);
  return boxAt(position, scale, center, size);
}

Aabb BoxCollider::solidAt(float z) const {
  Aabb box = bounds();
  if (!ramp) return box;
  float t = std::clamp((z - box.min.z) / std::max(box.max.z - box.min.z, 1e-6f), 0.0f, 1.0f);
  box.max.y = box.min.y + (box.max.y - box.min.y) * t;
  return box;
}

namespace {
bool isSolidFor(const BoxCollider& c, const CharacterMover& mover) {
  return &c.gameObject() != &mover.gameObject() && c.isActiveAndEnabled() && (c.layer & mover.passThroughLayers) == 0;
}
}  // namespace

// Moves along one axis and stops at the first face of a solid it runs into. A solid that already
// overlapped before the move (the lane glide sets x directly) does not stop it; a low rise (a ramp
// face) is stepped onto instead. Height is tested over the whole way down: a long frame's fall is
// deeper than a floor is thick. Sideways and forward steps are far shorter than any solid.
bool CharacterMover::resolveAxis(Vec3& position, int axis, float delta, bool& climbed) {
  if (delta == 0) return false;
  Vec3 scale = transform().lossyScale();
  Aabb before = boxAt(position, scale, center, size);
  float beforeMidZ = (before.min.z + before.max.z) * 0.5f;
  position[axis] += delta;
  bool hit = false;
  // The rises first: standing on one solid (a ramp's top end) can lift the runner clear of the
  // next (the train behind it), whichever order the solids come in. Then the faces that stop it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const BoxCollider* c : nearby_) {
      Aabb self = boxAt(position, scale, center, size);
      Aabb way = axis == 1 ? self.merged(before) : self;
      Aabb solid = c->solidAt((self.min.z + self.max.z) * 0.5f);
      if (!way.overlaps(solid) || before.overlaps(c->solidAt(beforeMidZ))) continue;
      float rise = solid.max.y - self.min.y;
      // A runner at a ramp's foot or on its slope walks up it, however far one long frame takes it.
      bool onSlope = c->ramp && c->solidAt(beforeMidZ).max.y - before.min.y <= Physics::kMaxStep;
      if (axis != 1 && (rise <= Physics::kMaxStep || onSlope)) {
        position.y += rise + Physics::kSkin;
        climbed = true;
        continue;
      }
      if (pass == 0) continue;
      hit = true;
      float offsetToMin = self.min[axis] - position[axis];
      float offsetToMax = self.max[axis] - position[axis];
      if (delta > 0) {
        position[axis] = solid.min[axis] - offsetToMax - Physics::kSkin;
      } else {
        position[axis] = solid.max[axis] - offsetToMin + Physics::kSkin;
      }
    }
  }
  return hit;
}

bool CharacterMover::supported(Vec3 position) const {
  Aabb feet = boxAt(position, transform().lossyScale(), center, size);
  float midZ = (feet.min.z + feet.max.z) * 0.5f;
  feet.max.y = feet.min.y;
  feet.min.y -= 2 * Physics::kSkin;
  for (const BoxCollider* c : nearby_) {
    if (feet.overlaps(c->solidAt(midZ))) return true;
  }
  return false;
}

// One pass over every box per move; the axis steps then look only at these. The reach covers the
// whole displacement, the climbs it may make and the ground probe below.
void CharacterMover::gatherNearbySolids(Vec3 from, Vec3 displacement) {
  Aabb start = boxAt(from, transform().lossyScale(), center, size);
  Aabb reach = start.merged({start.min + displacement, start.max + displacement});
  reach.min -= Vec3{Physics::kSkin, 4 * Physics::kSkin, Physics::kSkin};
  reach.max += Vec3{Physics::kSkin, 3 * Physics::kMaxStep, Physics::kSkin};
  nearby_.clear();
  runtime().physics().solidsIn(reach, nearby_);
  std::erase_if(nearby_, [this](const BoxCollider* c) { return !isSolidFor(*c, *this); });
}

void CharacterMover::move(Vec3 displacement) {
  Vec3 position = transform().position();
  gatherNearbySolids(position, displacement);
  bool climbed = false;
  // Height first, so a landing is settled before the sideways and forward parts.
  bool landed = resolveAxis(position, 1, displacement.y, climbed) && displacement.y < 0;
  resolveAxis(position, 0, displacement.x, climbed);
  resolveAxis(position, 2, displacement.z, climbed);
  grounded_ = displacement.y <= 0 && (landed || climbed || supported(position));
  transform().setPosition(position);
}

Physics::Physics() {
  for (List* list : {&solids_, &triggers_}) {
    list->colliders.reserve(1024);
    list->boxes.reserve(1024);
    list->touching.reserve(1024);
  }
  moved_.reserve(1024);
}

void Physics::add(BoxCollider& c) {
  List& list = listOf(c);
  c.slot_ = static_cast<int>(list.colliders.size());
  list.colliders.push_back(&c);
  list.boxes.emplace_back();
  list.touching.push_back(0);
  markMoved(c);
}

void Physics::remove(BoxCollider& c) {
  List& list = listOf(c);
  auto at = static_cast<std::ptrdiff_t>(c.slot_);
  list.colliders.erase(list.colliders.begin() + at);
  list.boxes.erase(list.boxes.begin() + at);
  list.touching.erase(list.touching.begin() + at);
  for (size_t i = static_cast<size_t>(at); i < list.colliders.size(); ++i) list.colliders[i]->slot_ = static_cast<int>(i);
  if (c.moved_) std::erase(moved_, &c);
}

void Physics::moved(GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* box = dynamic_cast<BoxCollider*>(component.get())) markMoved(*box);
  }
}

void Physics::markMoved(BoxCollider& c) {
  if (c.moved_) return;
  c.moved_ = true;
  moved_.push_back(&c);
}

void Physics::refresh() {
  for (BoxCollider* c : moved_) {
    listOf(*c).boxes[static_cast<size_t>(c->slot_)] = c->worldBounds();
    c->moved_ = false;
  }
  moved_.clear();
}

int Physics::add(CharacterMover& m) {
  int bit = 0;
  while (bit < kMaxMovers && (moverBits_ & (1u << bit))) ++bit;
  if (bit == kMaxMovers) return -1;
  moverBits_ |= 1u << bit;
  movers_.push_back(&m);
  return bit;
}

void Physics::remove(CharacterMover& m) {
  if (m.index_ < 0) return;
  std::erase(movers_, &m);
  uint32_t bit = 1u << m.index_;
  moverBits_ &= ~bit;
  // The next mover to take the bit starts touching nothing.
  for (uint32_t& touching : triggers_.touching) touching &= ~bit;
}

void Physics::solidsIn(const Aabb& reach, std::vector<const BoxCollider*>& out) {
  refresh();
  for (size_t i = 0; i < solids_.boxes.size(); ++i) {
    if (reach.overlaps(solids_.boxes[i])) out.push_back(solids_.colliders[i]);
  }
}

void Physics::contacts() {
  refresh();
  for (size_t mi = 0; mi < movers_.size(); ++mi) {
    CharacterMover* mover = movers_[mi];
    if (!mover->isActiveAndEnabled()) continue;
    Aabb now = mover->bounds();
    Aabb from = mover->hasSwept_ ? mover->sweptFrom_ : now;
    mover->sweptFrom_ = now;
    mover->hasSwept_ = true;
    // Most boxes lie far outside the path's hull.
    Aabb hull = sweptHull(from, now);
    uint32_t bit = 1u << mover->index_;
    // Callbacks may add boxes; those take part from the next pass.
    size_t count = triggers_.colliders.size();
    for (size_t i = 0; i < count && i < triggers_.colliders.size(); ++i) {
      uint32_t& touching = triggers_.touching[i];
      const Aabb& box = triggers_.boxes[i];
      if (!hull.overlaps(box)) {
        touching &= ~bit;
        continue;
      }
      BoxCollider* trigger = triggers_.colliders[i];
      if (!trigger->isActiveAndEnabled()) continue;
      bool overlapping = sweptOverlaps(from, now, box);
      bool was = (touching & bit) != 0;
      touching = overlapping ? (touching | bit) : (touching & ~bit);
      if (!overlapping || was) continue;
      GameObject& a = mover->gameObject();
      GameObject& b = trigger->gameObject();
      dispatchEnter(a, b);
      dispatchEnter(b, a);
      // What the callbacks moved counts for the rest of the pass.
      refresh();
    }
  }
}
