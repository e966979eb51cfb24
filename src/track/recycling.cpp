// Recycling of passed platforms, obstacles and power-ups.
#include "track/recycling.h"

#include "platform/game_object.h"
#include "platform/instance.h"
#include "track/PlatformManager.h"
#include "track/PowerUpGenerator.h"

std::span<const Operation> DestroyPointOnPlatform::operations() const {
  static constexpr Operation ops[] = {OPERATION(DestroyPointOnPlatform, CheckCameraPosition)};
  return ops;
}

// The check runs on the schedule set in start(), so a platform can stay behind the camera for up
// to about a second before it moves. The parent moves, not this marker object.
void DestroyPointOnPlatform::CheckCameraPosition() {
  if (hasPassedCamera(*this)) INSTANCE(PlatformManager).RePosition(*gameObject().parent());
}

std::span<const Operation> DestroyObstacle::operations() const {
  static constexpr Operation ops[] = {OPERATION(DestroyObstacle, CheckCameraPosition)};
  return ops;
}

// Deactivating the parent instead of destroying it keeps the copy for reuse. onDisable then ends
// the schedule.
void DestroyObstacle::CheckCameraPosition() {
  if (hasPassedCamera(*this)) gameObject().parent()->setActive(false);
}

std::span<const Operation> DestroyPowerUp::operations() const {
  static constexpr Operation ops[] = {OPERATION(DestroyPowerUp, CheckCameraPosition)};
  return ops;
}

void DestroyPowerUp::CheckCameraPosition() {
  if (!hasPassedCamera(*this)) return;
  // Left set, this flag would still report a power-up on screen after its object is gone.
  INSTANCE(PowerUpGenerator).isPowerOnScreen = false;
  destroy(*gameObject().parent());
}

void DestroyOnStart::awake() { destroy(gameObject()); }

void DoNotDistroy::start() { gameObject().setSurviveLoads(); }
