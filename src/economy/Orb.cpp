// The orb button.
#include "economy/Orb.h"

#include "core/run_events.h"
#include "economy/ShowAdForOrb.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/preference_store.h"
#include "player/PlayerScript.h"

// With no orb in the counter this opens the ad offer and leaves the runner untouched. Otherwise it
// raises the shield, hides the button, stores one orb less, and last tells OrbRaised, the event
// Missions::count scores for orb goals.
void Orb::OrbAktifEt() {
  if (OrbController::toplamOrb < 1) {
    ShowAdForOrb::instance->open();
    return;
  }
  PlayerScript& runner = *PlayerScript::instance;
  runner.isOrbTrueOldumu = true;
  runner.isOrbActive = true;
  if (runner.orb) runner.orb->setActive(true);
  orbButton->setActive(false);
  profile().setInt(OrbController::ToplamOrb, debitTotal(OrbController::toplamOrb, 1));
  OrbController::UpdateOrb();
  RunEvents::tell(RunEvent::OrbRaised);
}
