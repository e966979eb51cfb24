// Coin spin.
#include "track/CoinScript.h"

#include "platform/game_object.h"
#include "platform/portable_math.h"
#include "platform/time.h"

namespace {
// Every coin turns by the same step within a frame, so the step is worked out once per frame length.
Quat turnFor(double deltaTime) {
  static double cachedDelta = -1;
  static Quat turn = kNoRotation;
  if (deltaTime != cachedDelta) {
    cachedDelta = deltaTime;
    float degrees = CoinScript::kDegreesPerSecond * static_cast<float>(deltaTime);
    turn = portable::angleAxis(glm::radians(degrees), Vec3{0, 1, 0});
  }
  return turn;
}
}  // namespace

void CoinScript::update() {
  Transform& t = transform();
  t.setLocalRotation(t.localRotation() * turnFor(time().deltaTime));
}
