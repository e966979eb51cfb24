// Handles: references that outlive a frame. A handle names its object by a slot and the slot's
// generations when it was taken; removing the object, or giving a pooled copy back to its pool,
// moves a generation on, and every handle taken before reads as empty. A handle may sit in a
// process-wide static: the slots outlive every runtime.
#pragma once

#include <cstdint>

class Component;
class GameObject;
class Transform;

// The object slots, process-wide: an object holds one from its creation to its removal.
class ObjectSlots {
 public:
  struct Id {
    uint32_t slot = kNone;
    uint32_t life = 0;  // moves on when the object is removed
    uint32_t use = 0;   // moves on then, and when a pooled copy goes back to its pool
  };
  static constexpr uint32_t kNone = UINT32_MAX;

  static Id claim(GameObject& object);
  // The object is gone; its name is kept for the message of a handle that outlived it.
  static void release(const Id& id, const char* name);
  // A pooled copy went back to its pool: what was taken of its last use reads as empty.
  static void renew(Id& id);
  // The object while it is the one `id` was taken of and in the same use (or, `sameUse` false,
  // while it merely exists), else null.
  static GameObject* find(const Id& id, bool sameUse);
  // Where strict, a handle read after its object was removed or given back stops the process,
  // naming the object; else it reads as empty. The runtime sets it with its own strictness.
  static void setStrict(bool strict);
  static bool strict();
  // Stops the process: `id` was read after its object went (`what` is the handle's target, e.g.
  // a component's class, or null for the object itself).
  [[noreturn]] static void outlived(const Id& id, const char* what);
};

// The object a handle's target belongs to.
const GameObject& ownerOf(const GameObject& object);
const GameObject& ownerOf(const Component& component);
const GameObject& ownerOf(const Transform& transform);
ObjectSlots::Id slotOf(const GameObject& object);
// A component's class name for messages, null for what is not a component.
inline const char* classOf(const GameObject&) { return nullptr; }
inline const char* classOf(const Transform&) { return nullptr; }
const char* classOf(const Component& component);

// A reference to an object, one of its components or its transform, for as long as the object
// lasts in the use it was taken in.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : id_(slotOf(ownerOf(target))), target_(&target), what_(classOf(target)) {}

  // The target, or null when there is none: never set, its object removed, or a pooled copy given
  // back since. Where strict, one that went stops the process, naming it.
  T* get() const {
    if (!target_) return nullptr;
    if (ObjectSlots::find(id_, true)) return target_;
    if (ObjectSlots::strict()) ObjectSlots::outlived(id_, what_);
    return nullptr;
  }
  // Whether the target is still there, for code that expects it may go: never stops the process.
  bool alive() const { return target_ && ObjectSlots::find(id_, true); }
  // The target, which must be there: an empty handle stops the process, naming what it was of.
  T& operator*() const {
    if (!alive()) ObjectSlots::outlived(id_, what_);
    return *target_;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }
  // The target while its object exists, whatever use a pooled copy is in.
  T* existing() const { return target_ && ObjectSlots::find(id_, false) ? target_ : nullptr; }

 private:
  ObjectSlots::Id id_;
  T* target_ = nullptr;
  const char* what_ = nullptr;
};
