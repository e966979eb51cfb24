// The seconds between a crash and the game-over panel: the camera pulls back and up from the
// runner while the run's score counts up in the sky. The panel then shows the best score beside
// the run's. All of it is seen, not played: the camera's transform and the game's values stay as
// they are.
#pragma once

#include "platform/ui.h"

class GameOverPullBack : public Component {
 public:
  static constexpr Vec3 kBack{0, 4.5f, -9};
  static constexpr float kTilt = 10;          // degrees further down at the end of the pull
  static constexpr double kPullSeconds = 3;   // the panel's delay
  static constexpr double kCountSeconds = 2.2;

  COMPONENT(GameOverPullBack)
  void lateUpdate() override;

  GameObject* count = nullptr;  // the score counting up, on its backing
  Label* countText = nullptr;
  Label* bestText = nullptr;    // on the panel
  GameObject* panel = nullptr;  // the game-over panel

 private:
  double since_ = -1;  // seconds of the game since the crash; < 0 before it
  bool revealed_ = false;
};
