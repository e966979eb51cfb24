// What a contact means to the runner, by the other object's tag: death, the shield, a side bump,
// a coin, a diamond, a magnet or a jetpack.
#pragma once

#include "platform/component.h"

class PlayerCollisionDetector : public Component {
 public:
  COMPONENT(PlayerCollisionDetector)
  void onTriggerEnter(GameObject& other) override;

  // The HUD counts the coin; wired by the runner's template.
  void (*onCoinCollected)() = [] {};

 private:
  void deadly(bool rollPasses, bool pushAside, const char* deathState);
  void die(const char* deathState);
};
