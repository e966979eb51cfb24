// The pause menu: while the run is paused a dimmed overlay says "Paused" and offers Resume,
// Restart, Menu and Settings. Resume counts 3-2-1 in real time, the run still frozen, before the
// pause lets the run move again; a trip to the background during the count stops it.
#pragma once

#include "platform/ui.h"

class PauseMenu : public Component {
 public:
  static constexpr double kCountSeconds = 3;

  COMPONENT(PauseMenu)
  OPERATIONS(Resume)
  void snapshot(FieldWriter& out) const override;
  void update() override;
  // After every step that pauses or resumes, so the overlay is there exactly while paused.
  void lateUpdate() override;
  void Resume();
  bool counting() const { return countLeft_ > 0; }

  GameObject* overlay = nullptr;  // the dimmed screen, shown while paused
  GameObject* choices = nullptr;  // "Paused" and the buttons but Resume, hidden during the count
  Label* countText = nullptr;

 private:
  void endCount();
  double countLeft_ = 0;  // seconds of real time; 0 when not counting
};
