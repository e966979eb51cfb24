// The phone's back key (Escape on a keyboard, B on a gamepad). Over an open panel it closes the
// panel; during a run it pauses and resumes it; anywhere else it quits the app, where an app can
// quit (a browser tab cannot). An ad on screen takes the key before any of these: the runtime
// closes the ad. A gamepad's Start pauses and resumes a run, and does nothing elsewhere.
#pragma once

#include <vector>

#include "platform/component.h"

class Button;

class AndroidScript : public Component {
 public:
  const char* className() const override { return "AndroidScript"; }
  void update() override;

  // The close buttons of the scene's panels, topmost first: the key presses the first one shown.
  std::vector<Button*> closeButtons;
};
