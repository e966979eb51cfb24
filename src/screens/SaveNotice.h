// A line on screen while the profile cannot be saved ("Progress could not be saved: the disk is
// full"): it comes with the first failed save and goes when a save succeeds.
#pragma once

#include <string>

#include "platform/ui.h"

class SaveNotice : public Component {
 public:
  COMPONENT(SaveNotice)
  void snapshot(FieldWriter& out) const override;
  // After every step that can write the profile, so the line is that of the frame's outcome.
  void lateUpdate() override;

  Label* message = nullptr;

 private:
  std::string reason_;  // what the line says now
};
