// The run scene's six pools.
#pragma once

#include "track/ObjectPooling.h"

// Gives spawning code one place to reach the shared pools, through the instance set in awake.
class ObjectPoolingManager : public Component {
 public:
  static ObjectPoolingManager* instance;
  const char* className() const override { return "ObjectPoolingManager"; }
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Track rows and the jetpack trail both draw from this pool, so clearTrail has to tell their
  // coins apart by height.
  ObjectPooling* coinPool = nullptr;
  ObjectPooling* redTrainPool = nullptr;
  ObjectPooling* greenTrainPool = nullptr;
  ObjectPooling* slantTrainPool = nullptr;
  ObjectPooling* smallBarigadePool = nullptr;
  ObjectPooling* largeBarigadePool = nullptr;
};
