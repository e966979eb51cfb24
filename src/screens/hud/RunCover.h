// Hides the run's overlays (the controls hint, the banners) while something covers
// the run: a panel, the pause menu, an ad or a replay's banner. Their own components keep
// choosing when each shows; this only takes them off the screen while the run is covered.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/ads.h"
#include "platform/game_object.h"
#include "screens/daily/DailyRun.h"

class RunCover : public Component {
 public:
  COMPONENT(RunCover)
  void lateUpdate() override {
    bool panel = std::any_of(covers.begin(), covers.end(), [](const GameObject* p) { return p->activeInHierarchy(); });
    overlays->setActive(!panel && !ads().onScreen() && !DailyRun::replaying());
  }

  // The parent of the overlays.
  GameObject* overlays = nullptr;
  std::vector<GameObject*> covers;
};
