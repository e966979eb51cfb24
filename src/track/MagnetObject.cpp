// Magnet pull.
#include "track/MagnetObject.h"

#include "core/names.h"
#include "platform/game_object.h"
#include "platform/time.h"

bool (*MagnetObject::magnetOn)() = nullptr;

void MagnetObject::update() {
  // The runner is looked up only while the magnet is on: a hundred coins asking each frame for
  // nothing would cost more than the rest of the track.
  if (!magnetOn || !magnetOn()) return;
  player = findWithTag(tags::kPlayer);
  if (!player) return;
  Vec3 here = transform().position();
  Vec3 runner = player->transform().position();
  distance = glm::distance(here, runner);
  if (distance > kReach) return;
  float step = kPullSpeed * static_cast<float>(time().deltaTime);
  transform().setPosition(distance <= step ? runner : here + (runner - here) * (step / distance));
}
