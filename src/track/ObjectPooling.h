// A pool of copies of one template: hands out an inactive copy, or makes one when all are in use.
// A copy is in use exactly while it is active; whoever deactivates it gives it back.
#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/template.h"

class ObjectPooling : public Component {
 public:
  COMPONENT(ObjectPooling)
  void awake() override { objectArrayList.reserve(64); }
  GameObject& GetObject();

  Template objectToPool;
  std::vector<GameObject*> objectArrayList;
};
