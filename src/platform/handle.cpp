// The object slots and their generations.
#include "platform/handle.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/game_object.h"

namespace {
// `life` rises when an object is removed, `use` also when a pooled one is given back. An id
// matches only while its copy of the counter equals the slot's.
struct Slot {
  GameObject* object = nullptr;
  uint32_t life = 0;
  uint32_t use = 0;
  uint32_t claimedUse = 0;  // its `use` when its object claimed it
  std::string name;         // of the object it held last, once that is gone
};

// Reserved up front: a run's objects claim slots as they are made, and removed ones are reused.
struct Slots {
  Slots() {
    all.reserve(8192);
    free.reserve(8192);
  }
  std::vector<Slot> all;
  std::vector<uint32_t> free;
  bool strict = false;
};

Slots& slots() {
  static Slots s;
  return s;
}
}  // namespace

// Takes the most recently freed slot, or adds one. The counters carry on from the last occupant,
// which is how old ids are told from the new one.
ObjectSlots::Id ObjectSlots::claim(GameObject& object) {
  Slots& s = slots();
  uint32_t index;
  if (s.free.empty()) {
    index = static_cast<uint32_t>(s.all.size());
    s.all.emplace_back();
  } else {
    index = s.free.back();
    s.free.pop_back();
  }
  Slot& slot = s.all[index];
  slot.object = &object;
  slot.claimedUse = slot.use;
  return Id{index, slot.life, slot.use};
}

void ObjectSlots::release(const Id& id, const char* name) {
  Slots& s = slots();
  Slot& slot = s.all[id.slot];
  slot.object = nullptr;
  // Both counters move on before the slot is free again, so neither kind of lookup can reach the
  // next occupant through an old id.
  ++slot.life;
  ++slot.use;
  slot.name = name;
  s.free.push_back(id.slot);
}

void ObjectSlots::renew(Id& id) {
  // `life` stays, so a lookup that ignores the use still finds the object.
  id.use = ++slots().all[id.slot].use;
}

GameObject* ObjectSlots::find(const Id& id, bool sameUse) {
  if (id.slot == kNone) return nullptr;
  const Slot& slot = slots().all[id.slot];
  // With an id of use 5 and a slot renewed to 6, a lookup for the same use gives null, while one
  // by life still gives the object.
  bool same = sameUse ? slot.use == id.use : slot.life == id.life;
  return same ? slot.object : nullptr;
}

void ObjectSlots::setStrict(bool strict) { slots().strict = strict; }
bool ObjectSlots::strict() { return slots().strict; }

// Builds a message from what the slot still knows, then stops the process; it does not return.
void ObjectSlots::outlived(const Id& id, const char* what) {
  std::string target = what ? std::string(what) + " on " : std::string();
  std::string after = "its object was removed";
  const Slot* slot = id.slot == kNone ? nullptr : &slots().all[id.slot];
  if (!slot) {
    target = std::string(what ? what : "an object") + " that was never set";
    after.clear();
  } else if (!slot->object) {
    // The slot is empty, so the name saved by release() is used.
    target += "\"" + slot->name + "\"";
  } else if (id.use >= slot->claimedUse) {
    // The id dates from the present occupant: claimed at use 4 and renewed to 5, an id with use 4
    // means a return to the pool.
    target += "\"" + slot->object->name() + "\"";
    after = "it went back to its pool";
  } else {
    // An id older than the claim belongs to an earlier occupant, whose name may have been
    // overwritten, so none is given.
    target += "an object";
  }
  std::fprintf(stderr, "fatal: a handle to %s was read%s%s\n", target.c_str(), after.empty() ? "" : " after ", after.c_str());
  std::abort();
}

const GameObject& ownerOf(const GameObject& object) { return object; }
const GameObject& ownerOf(const Component& component) { return component.gameObject(); }
const GameObject& ownerOf(const Transform& transform) { return transform.object; }
ObjectSlots::Id slotOf(const GameObject& object) { return object.slot(); }
const char* classOf(const Component& component) { return component.className(); }
