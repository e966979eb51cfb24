// Diamond credit.
#include "economy/Elmas.h"

#include "core/names.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/game_object.h"
#include "platform/preference_store.h"

// Raises the pickup when it starts and, when the player touches it, stores a total one higher
// before calling the counter's update.
void Elmas::start() {
  Transform& t = transform();
  // The offset is rotated with the object, so a tilted pickup moves along its own up axis.
  t.setLocalPosition(t.localPosition() + t.localRotation() * Vec3{0, 2, 0});
}

void Elmas::onTriggerEnter(GameObject& other) {
  if (other.tag() != tags::kPlayer) return;
  profile().setInt(ElmasControl::Elmaslar, creditTotal(ElmasControl::elmas, 1));
  ElmasControl::UpdateElmaslar();
}
