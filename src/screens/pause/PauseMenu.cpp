// The pause menu's count and overlay.
#include "screens/pause/PauseMenu.h"

#include <cmath>
#include <cstdio>

#include "platform/input.h"
#include "platform/time.h"
#include "screens/pause/Pause.h"

namespace {
// A count ends on the frame its last second has passed, whatever rounding the frame times leave.
constexpr double kCountSlack = 1e-6;

// Rounds up, so "3" stays for the whole first second. Taking the slack off first makes a rounding
// remainder such as 2.0000000004 show 2, not 3.
void showSecond(Label& label, double left) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(std::ceil(left - kCountSlack)));
  label.setText(text);
}
}  // namespace

void PauseMenu::snapshot(FieldWriter& out) const {
  out.field("counting", counting());
  out.field("countLeft", static_cast<float>(countLeft_));
}

void PauseMenu::Resume() {
  // A press during the count is ignored, so it does not start the count over. isPaused stays true
  // until update has finished counting.
  if (!Pause::instance || !Pause::instance->isPaused || counting()) return;
  countLeft_ = kCountSeconds;
  choices->setActive(false);
  // The resume button is not a child of the choices, so it has to be hidden on its own.
  Pause::instance->playButton->setActive(false);
  countText->gameObject().setActive(true);
  showSecond(*countText, countLeft_);
}

void PauseMenu::update() {
  if (!counting()) return;
  // Tested before the time is taken off, so an interruption on the last frame of the count leaves
  // the run paused.
  if (Pause::interrupted(input())) {
    endCount();
    return;
  }
  // Unscaled, because the pause holds the time scale at 0 and scaled time would not advance.
  countLeft_ -= time().unscaledDeltaTime;
  if (countLeft_ > kCountSlack) {
    showSecond(*countText, countLeft_);
    return;
  }
  // Must come before the resume: endCount shows the play button and OyunuDevamEttir then hides it.
  // The other way round it would stay on screen during the run.
  endCount();
  Pause::instance->OyunuDevamEttir();
}

void PauseMenu::endCount() {
  countLeft_ = 0;
  countText->gameObject().setActive(false);
  Pause::instance->playButton->setActive(true);
}

void PauseMenu::lateUpdate() {
  bool paused = Pause::instance && Pause::instance->isPaused;
  overlay->setActive(paused);
  choices->setActive(paused && !counting());
}
