// Recycling of passed platforms, obstacles and power-ups.
#include "track/recycling.h"

#include "platform/game_object.h"
#include "track/PlatformManager.h"
#include "track/PowerUpGenerator.h"

void DestroyPointOnPlatform::CheckCameraPosition() {
  // This sits on a child, so the parent is what moves; the check keeps repeating and can move it
  // again after a later pass.
  if (hasPassedCamera(*this)) PlatformManager::instance->RePosition(*gameObject().parent());
}

void DestroyObstacle::CheckCameraPosition() {
  // Deactivating the parent also disables this component, whose onDisable then stops the repeating
  // check.
  if (hasPassedCamera(*this)) gameObject().parent()->setActive(false);
}

void DestroyPowerUp::CheckCameraPosition() {
  if (!hasPassedCamera(*this)) return;
  PowerUpGenerator::instance->isPowerOnScreen = false;
  destroy(*gameObject().parent());
}

void DestroyOnStart::awake() { destroy(gameObject()); }

void DoNotDistroy::start() { gameObject().setSurviveLoads(); }
