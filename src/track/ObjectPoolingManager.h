// The run scene's pools: the coins', and one for each obstacle of the obstacle table.
#pragma once

#include <string_view>
#include <vector>

#include "platform/instance.h"
#include "track/ObjectPooling.h"
#include "track/obstacle.h"

class ObjectPoolingManager : public Component {
 public:
  PUBLISHED_COMPONENT(ObjectPoolingManager)

  struct ObstaclePool {
    const Obstacle* obstacle;
    ObjectPooling* pool;
  };
  ObjectPooling* coinPool = nullptr;
  std::vector<ObstaclePool> obstaclePools;  // in the table's order

  // The pool of the obstacle of that name; null when there is none.
  ObjectPooling* poolOf(std::string_view obstacle) const {
    for (const ObstaclePool& p : obstaclePools) {
      if (obstacle == p.obstacle->name) return p.pool;
    }
    return nullptr;
  }
};
