// Coin spin.
#include "track/CoinScript.h"

#include "platform/runtime.h"

void CoinScript::update() {
  float degrees = kDegreesPerSecond * static_cast<float>(runtime().time().deltaTime);
  Transform& t = transform();
  t.localRotation = t.localRotation * glm::angleAxis(glm::radians(degrees), Vec3{0, 1, 0});
}
