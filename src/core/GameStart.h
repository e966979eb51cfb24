// The tap-to-start control: a press anywhere on the pre-run screen, or Space, Enter, W, Up or the
// pad's A while nothing covers it.
#pragma once

#include "platform/component.h"

class GameStart : public Component {
 public:
  COMPONENT(GameStart)
  OPERATIONS(OyunuBaslat)
  void update() override;
  void OyunuBaslat();
};
