// The run scene's six pools.
#pragma once

#include "track/ObjectPooling.h"

#include "platform/instance.h"

class ObjectPoolingManager : public Component {
 public:
  PUBLISHED_COMPONENT(ObjectPoolingManager)

  ObjectPooling* coinPool = nullptr;
  ObjectPooling* redTrainPool = nullptr;
  ObjectPooling* greenTrainPool = nullptr;
  ObjectPooling* slantTrainPool = nullptr;
  ObjectPooling* smallBarigadePool = nullptr;
  ObjectPooling* largeBarigadePool = nullptr;
};
