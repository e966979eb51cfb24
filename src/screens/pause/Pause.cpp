// Pause and the web-link button.
#include "screens/pause/Pause.h"

#include "economy/Orb.h"
#include "economy/ShowAdForOrb.h"
#include "platform/input.h"
#include "player/PlayerScript.h"

// Pauses and resumes a run by swapping the pause and play buttons, hiding the orb button and
// setting the time scale. On an interruption update pauses by itself, but only while the pause
// button is showing; pausing hides that button, so a paused run is not paused again. Both
// operations set isPaused before calling applyFreeze, which derives the scale from that flag and
// the orb offer.
bool Pause::interrupted(const Input& input) { return input.inBackground() || input.turned(); }

void Pause::update() {
  if (interrupted(input()) && pauseButton->activeInHierarchy()) OyunuDuraklat();
}

void Pause::applyFreeze(const Component& caller) {
  bool paused = instance && instance->isPaused;
  // Read afresh on each call, so closing one of the two leaves the run frozen while the other is
  // open. A missing instance counts as not open.
  bool offerOpen = ShowAdForOrb::instance && ShowAdForOrb::instance->AdsPanel->activeSelf();
  caller.setTimeScale(paused || offerOpen ? 0 : 1);
}

void Pause::OyunuDuraklat() {
  pauseButton->setActive(false);
  playButton->setActive(true);
  Orb::instance->orbButton->setActive(false);
  isPaused = true;
  applyFreeze(*this);
}

void Pause::OyunuDevamEttir() {
  pauseButton->setActive(true);
  playButton->setActive(false);
  isPaused = false;
  applyFreeze(*this);
  // Pausing hid the orb button whatever its state, so whether it comes back is worked out from the
  // player's flag.
  Orb::instance->orbButton->setActive(!PlayerScript::instance->isOrbTrueOldumu);
}
