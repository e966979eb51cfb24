// The menu's buttons: play, back to the menu, the character scene, quit.
#pragma once

#include "platform/component.h"

class MainMenuScreen : public Component {
 public:
  COMPONENT(MainMenuScreen)
  OPERATIONS(PlayButton, MenuButton, KarakterButton, QuitGameButton)
  void PlayButton();
  void MenuButton();
  void KarakterButton();
  void QuitGameButton();
};
