// The behind-the-camera checks, and the two small object-lifetime components of the track.
#pragma once

#include "platform/component.h"

// On a platform: moves its platform to the front once it is behind the camera.
class DestroyPointOnPlatform : public Component {
 public:
  COMPONENT(DestroyPointOnPlatform)
  OPERATIONS(CheckCameraPosition)
  void start() override { invokeRepeating("CheckCameraPosition", 1, 1); }
  void CheckCameraPosition();
};

// On a direct child of a pooled obstacle or coin: gives the copy back once it is behind the camera.
class DestroyObstacle : public Component {
 public:
  COMPONENT(DestroyObstacle)
  OPERATIONS(CheckCameraPosition)
  // Each activation starts its own one-second schedule.
  void onEnable() override { invokeRepeating("CheckCameraPosition", 1, 1); }
  void onDisable() override { cancelInvoke("CheckCameraPosition"); }
  void CheckCameraPosition();
};

// On a direct child of a power-up: removes a power-up left behind, so another may be placed.
class DestroyPowerUp : public Component {
 public:
  COMPONENT(DestroyPowerUp)
  OPERATIONS(CheckCameraPosition)
  void start() override { invokeRepeating("CheckCameraPosition", 1, 1); }
  void CheckCameraPosition();
};

// Removes its object at creation: the object never takes part in the run.
class DestroyOnStart : public Component {
 public:
  COMPONENT(DestroyOnStart)
  void awake() override;
};

// Keeps its object across later scene loads.
class DoNotDistroy : public Component {
 public:
  COMPONENT(DoNotDistroy)
  void start() override;
};
