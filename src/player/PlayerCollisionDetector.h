// What a contact means to the runner, by the other object's tag: an obstacle's death or the
// shield, a side bump, a coin, or a power-up.
#pragma once

#include <span>

#include "core/power_up.h"
#include "platform/component.h"
#include "track/obstacle.h"

class PlayerCollisionDetector : public Component {
 public:
  COMPONENT(PlayerCollisionDetector)
  void onTriggerEnter(GameObject& other) override;

  // The HUD counts the coin; wired by the runner's template.
  void (*onCoinCollected)() = [] {};
  // The obstacles whose tags are deadly and the power-ups whose pickups it takes; wired by the
  // runner's template from their tables.
  std::span<const Obstacle> obstacles;
  std::span<const PowerUp> powerUps;

 private:
  void deadly(const Deadly& rule);
  void die(const char* deathState);
  void collect(const PowerUp& powerUp, GameObject& pickup);
};
