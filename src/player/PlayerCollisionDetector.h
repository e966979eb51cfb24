// What a contact means to the runner, by the other object's tag: death, the shield, a side bump,
// a coin, or a power-up of the power-up table.
#pragma once

#include <span>

#include "core/power_ups.h"
#include "platform/component.h"

class PlayerCollisionDetector : public Component {
 public:
  COMPONENT(PlayerCollisionDetector)
  void onTriggerEnter(GameObject& other) override;

  // The HUD counts the coin; wired by the runner's template.
  void (*onCoinCollected)() = [] {};
  // The power-ups whose pickups it takes; wired by the runner's template.
  std::span<const PowerUp> powerUps;

 private:
  void deadly(bool rollPasses, bool pushAside, const char* deathState);
  void die(const char* deathState);
  void collect(const PowerUp& powerUp, GameObject& pickup);
};
