// Scenery movers and the world bend.
#include "track/scenery.h"

#include <cstdio>

#include "core/GameManager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/portable_math.h"
#include "platform/renderer.h"
#include "platform/time.h"

namespace {
// Multiplying on the right turns about the object's own, already rotated axes.
Quat turnedLocally(Quat q, Vec3 degrees) {
  return q * portable::fromEuler(glm::radians(degrees));
}

void logRotation(Log& log, Quat q) {
  Vec3 e = glm::degrees(portable::eulerAngles(q));
  char line[96];
  std::snprintf(line, sizeof line, "(%.1f, %.1f, %.1f)", static_cast<double>(e.x), static_cast<double>(e.y),
                static_cast<double>(e.z));
  log.debug(line);
}
}  // namespace

void SimpleTranslation::update() {
  Transform& t = transform();
  // The direction is not normalized, so its length scales the speed: (0, 0, 2) at speed 3 moves 6
  // units a second.
  t.setPosition(t.position() + direction * speed * static_cast<float>(time().deltaTime));
}

void RotationScript::start() { myTransform = &transform(); }

void RotationScript::fixedUpdate() {
  if (rotate) myTransform->setLocalRotation(turnedLocally(myTransform->localRotation(), Vec3{0, 0, speed}));
}

void Plane::update() {
  prop->setActive(!engenOn);
  propBlured->setActive(engenOn);
  if (!engenOn) return;
  Transform& t = propBlured->transform();
  // Scaled by the frame time, this is 1000 degrees a second: 20 degrees in a 0.02 s frame.
  t.setLocalRotation(turnedLocally(t.localRotation(), Vec3{1000 * static_cast<float>(time().deltaTime), 0, 0}));
}

void ucak_rotation::start() {
  logRotation(log(), transform().localRotation());
  // Added to the rotation already there, so a second call would turn it another 90 degrees.
  transform().setLocalRotation(turnedLocally(transform().localRotation(), Vec3{-90, 0, 0}));
  logRotation(log(), transform().localRotation());
}

void SetShaderOffsets::start() {
  MeshRenderer* r = gameObject().get<MeshRenderer>();
  // The shared material carries the vector to each renderer using it; an object without one is
  // skipped.
  if (r && r->sharedMaterial) r->sharedMaterial->setVector("_QOffset", GameManager::instance->platformCurveAmount);
}
