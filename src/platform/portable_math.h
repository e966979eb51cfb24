// The game's own sine, cosine and arc functions, worked out with + - * / and the square root alone,
// which IEEE arithmetic rounds alike everywhere: every build (glibc natively, musl in the page, any
// optimisation level) gets the same bits from them, which the maths libraries do not promise. The
// simulation turns angles only through these, so a recording replays exactly on every build.
#pragma once

#include "platform/math.h"

namespace portable {
float sin(float radians);
float cos(float radians);
float acos(float x);
float asin(float x);
float atan2(float y, float x);

// A rotation of `radians` about the unit `axis`, as glm::angleAxis makes it.
Quat angleAxis(float radians, Vec3 axis);
// A rotation from Euler angles in radians, composed as glm's quat(vec3) composes them.
Quat fromEuler(Vec3 radians);
// The Euler angles of a rotation in radians (pitch, yaw, roll), as glm::eulerAngles gives them.
Vec3 eulerAngles(Quat q);
}  // namespace portable
