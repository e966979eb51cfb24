// The orb button.
#include "economy/Orb.h"

#include "core/run_events.h"
#include "economy/ShowAdForOrb.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/instance.h"
#include "platform/preference_store.h"
#include "player/PlayerScript.h"

// Spends an orb to raise the runner's shield, or opens the ad offer when the counter is below one.
Orb* Orb::instance = nullptr;

std::span<const Operation> Orb::operations() const {
  static constexpr Operation ops[] = {OPERATION(Orb, OrbAktifEt)};
  return ops;
}

void Orb::OrbAktifEt() {
  if (OrbController::toplamOrb < 1) {
    INSTANCE(ShowAdForOrb).open();
    return;
  }
  PlayerScript& runner = INSTANCE(PlayerScript);
  runner.isOrbTrueOldumu = true;
  runner.isOrbActive = true;
  // The shield object is optional, but the two flags above are set either way.
  if (runner.orb) runner.orb->setActive(true);
  // Hiding the button keeps it from being pressed for a second orb while the shield is up.
  orbButton->setActive(false);
  profile().setInt(OrbController::ToplamOrb, debitTotal(OrbController::toplamOrb, 1));
  OrbController::UpdateOrb();
  RunEvents::tell(RunEvent::OrbRaised);
}
