// The menu's buttons: play, back to the menu, the character scene, quit.
#pragma once

#include "platform/component.h"

class MainMenuScreen : public Component {
 public:
  const char* className() const override { return "MainMenuScreen"; }
  std::span<const Operation> operations() const override;
  void PlayButton();
  void MenuButton();
  void KarakterButton();
  void QuitGameButton();
};
