// The menu camera's drift.
#include "screens/menu/CameraDrift.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/game_object.h"
#include "platform/input_dispatch.h"
#include "platform/portable_math.h"
#include "platform/time.h"
#include "screens/settings/Settings.h"

// Moves the camera each frame along a closed loop about its resting point, its three axes
// following waves of one phase, and turns it so that the look-at point stays centred.
void CameraDrift::update() {
  float t = GameSettings::current.reducedMotion ? 0 : static_cast<float>(time().time) * 6.2831853f / kSecondsPerSway;
  bool upright = inputDispatch().layout().upright();
  // Subtracting 1 from the cosine makes the whole offset zero at phase 0, so reduced motion leaves
  // the camera exactly on its resting point.
  Vec3 eye = (upright ? uprightAt : at) + sway * Vec3{portable::sin(t), portable::sin(2 * t) * 0.5f, portable::cos(t) - 1};
  Vec3 forward = glm::normalize((upright ? uprightLookAt : lookAt) - eye);
  transform().setLocalPosition(eye);
  transform().setLocalRotation(glm::quatLookAtLH(forward, Vec3{0, 1, 0}));
}
