// Linear walk for the earliest free copy; growth by one copy per request that finds none.
#include "track/ObjectPooling.h"

#include "platform/game_object.h"
GameObject& ObjectPooling::GetObject() {
  for (GameObject* copy : objectArrayList) {
    if (!copy->activeSelf()) return *copy;
  }
  GameObject& copy = instantiate(objectToPool, Vec3{0, 0, 0}, kNoRotation, &gameObject());
  copy.setPooled();
  objectArrayList.push_back(&copy);
  return copy;
}
