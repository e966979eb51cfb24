// The phone's back key (Escape on a keyboard, B on a gamepad). Over an open panel it closes the
// panel (over the gift's closed chest, which has no Close yet, it opens the chest); during a run
// it pauses and resumes it; anywhere else it quits the app, where an app can
// quit (a browser tab cannot). An ad on screen takes the key before any of these: the runtime
// closes the ad. A gamepad's Start pauses and resumes a run, and does nothing elsewhere.
#pragma once

#include <vector>

#include "platform/component.h"

class Button;

class AndroidScript : public Component {
 public:
  COMPONENT(AndroidScript)
  void update() override;

  // The buttons that close the scene's panels (or open the gift's chest), topmost first: the key
  // presses the first one shown.
  std::vector<Button*> closeButtons;
};
