// Physics volumes: solid and trigger boxes, the kinematic character mover, and the contact pass.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

struct Aabb {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  bool overlaps(const Aabb& o) const {
    return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y &&
           min.z < o.max.z && max.z > o.min.z;
  }
  Aabb merged(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

// Whether a box moving in a straight line from `from` to `to` overlaps `target` on the way. The
// moving box keeps the larger of its two sizes. A box of the two ends' hull would also cover the
// corners the path never crosses: a runner coming up a ramp would touch what stands at its top.
bool sweptOverlaps(const Aabb& from, const Aabb& to, const Aabb& target);

// Bits that sort solids into groups, so a mover can be told to pass through some of them.
inline constexpr uint32_t kDefaultLayer = 1;

// An axis-aligned box on its object (rotation is not applied; scale is). Solid boxes stop movers;
// trigger boxes report enter contacts with movers. A ramp is a solid whose top rises along +z from
// the box's bottom at its near end to its top at its far end; movers walk up it.
class BoxCollider final : public Component {
 public:
  BoxCollider(Vec3 size, Vec3 center, bool trigger) : size(size), center(center), isTrigger(trigger) {}
  COMPONENT(BoxCollider)
  void awake() override;
  void onDisable() override;
  void onDestroy() override;
  Aabb bounds() const;
  // The solid part under a point at forward position z: the whole box, or a ramp's height there.
  Aabb solidAt(float z) const;

  const Vec3 size;
  const Vec3 center;
  const bool isTrigger;
  bool ramp = false;
  uint32_t layer = kDefaultLayer;

 private:
  friend class Physics;
  Aabb worldBounds() const;
  int slot_ = -1;       // its place in the physics' list of solids or triggers
  bool moved_ = false;  // its box in that list waits for the next refresh
};

// Moves its object by a displacement and stops against solid boxes; reports whether it stands on one.
class CharacterMover final : public Component {
 public:
  CharacterMover(Vec3 size, Vec3 center) : size(size), center(center) {}
  COMPONENT(CharacterMover)
  void awake() override;
  void onDestroy() override;
  void move(Vec3 displacement);
  bool isGrounded() const { return grounded_; }
  Aabb bounds() const;

  Vec3 size;
  Vec3 center;
  // Solids on these layers neither stop nor carry it; its trigger contacts are unchanged.
  uint32_t passThroughLayers = 0;

 private:
  friend class Physics;
  bool resolveAxis(Vec3& position, int axis, float delta, bool& climbed);
  bool supported(Vec3 position) const;
  // Past the contact pass's movers: an error naming the object, fatal where the runtime is strict.
  void refuse();
  void gatherNearbySolids(Vec3 from, Vec3 displacement);

  bool grounded_ = false;
  bool hasSwept_ = false;
  Aabb sweptFrom_;  // the box at the previous contact pass
  int index_ = -1;
  std::vector<const BoxCollider*> nearby_;  // the solids one move can touch
};

// The world box of every collider is kept in a list beside the colliders and worked out again only
// when its object (or a parent) moved, so a pass over hundreds of boxes reads one flat array.
class Physics {
 public:
  static constexpr int kMaxMovers = 32;
  static constexpr float kSkin = 0.001f;
  static constexpr float kMaxStep = 0.6f;  // a rise a mover walks up instead of being stopped

  Physics();
  void add(BoxCollider& c);
  void remove(BoxCollider& c);
  // The mover's bit in the contact pass, or -1 when all kMaxMovers bits are taken: then the mover
  // is refused and touches no trigger.
  int add(CharacterMover& m);
  void remove(CharacterMover& m);
  // The boxes on this object have moved.
  void moved(GameObject& object);
  // The solids whose boxes overlap `reach`, in the order they were made.
  void solidsIn(const Aabb& reach, std::vector<const BoxCollider*>& out);
  // One contact pass: every mover's path since the last pass against every active trigger box,
  // in the order the boxes were made. New overlaps call onTriggerEnter on both objects' components.
  void contacts();

 private:
  friend class BoxCollider;
  struct List {
    std::vector<BoxCollider*> colliders;  // in the order they were made
    std::vector<Aabb> boxes;
    std::vector<uint32_t> touching;  // one bit per mover that overlapped at the last contact pass
  };
  List& listOf(const BoxCollider& c) { return c.isTrigger ? triggers_ : solids_; }
  const List& listOf(const BoxCollider& c) const { return c.isTrigger ? triggers_ : solids_; }
  void markMoved(BoxCollider& c);
  void refresh();

  List solids_;
  List triggers_;
  std::vector<BoxCollider*> moved_;
  std::vector<CharacterMover*> movers_;
  uint32_t moverBits_ = 0;  // the bits the movers hold
};
