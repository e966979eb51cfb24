// The chain of platforms the runner runs on: laid at the start, each moved to the front once it is
// behind the camera, with a new block and a power-up offer.
#pragma once

#include <vector>

#include "platform/game_object.h"
#include "platform/instance.h"
#include "platform/template.h"

class PlatformManager : public Component {
 public:
  PUBLISHED_COMPONENT(PlatformManager)
  void snapshot(FieldWriter& out) const override;
  void start() override;
  void RePosition(GameObject& temp);

  Vec3 startPos{0, 0, 0};
  std::vector<Template> platform;
  Vec3 spawnPoint{0, 0, 0};
  std::vector<GameObject*> platformArrayList;
  int minNoOfPlatform = 4;
  int Count = 0;

 private:
  Routine GenerateInitialPlatforms();
  int moves_ = 0;
};

// True when the object's world z is behind the main camera's (equal z has not passed).
bool hasPassedCamera(const Component& c);
