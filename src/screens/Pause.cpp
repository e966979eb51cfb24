// Pause and the web-link button.
#include "screens/Pause.h"

#include "economy/Orb.h"
#include "economy/ShowAdForOrb.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "player/PlayerScript.h"

// Pausing and resuming swap the two buttons, set isPaused and then have applyFreeze derive the
// time scale. An interruption only ever pauses; the run waits for the player to resume it.
Pause* Pause::instance = nullptr;

std::span<const Operation> Pause::operations() const {
  static constexpr Operation ops[] = {OPERATION(Pause, OyunuDuraklat), OPERATION(Pause, OyunuDevamEttir)};
  return ops;
}

bool Pause::interrupted(const Input& input) { return input.inBackground() || input.turned(); }

void Pause::update() {
  if (interrupted(input()) && pauseButton->activeInHierarchy()) OyunuDuraklat();
}

// Two causes can freeze the run, so both are checked: resuming while the ad offer is open keeps
// the scale at 0.
void Pause::applyFreeze(const Component& caller) {
  bool paused = instance && instance->isPaused;
  bool offerOpen = ShowAdForOrb::instance && INSTANCE(ShowAdForOrb).AdsPanel->activeSelf();
  caller.setTimeScale(paused || offerOpen ? 0 : 1);
}

void Pause::OyunuDuraklat() {
  pauseButton->setActive(false);
  playButton->setActive(true);
  INSTANCE(Orb).orbButton->setActive(false);
  isPaused = true;
  // Must follow the change of isPaused, which applyFreeze reads.
  applyFreeze(*this);
}

void Pause::OyunuDevamEttir() {
  pauseButton->setActive(true);
  playButton->setActive(false);
  isPaused = false;
  applyFreeze(*this);
  INSTANCE(Orb).orbButton->setActive(!INSTANCE(PlayerScript).isOrbTrueOldumu);
}
