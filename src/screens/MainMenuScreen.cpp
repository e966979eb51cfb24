// Scene switches from the menus.
#include "screens/MainMenuScreen.h"

#include "platform/runtime.h"

std::span<const Operation> MainMenuScreen::operations() const {
  static constexpr Operation ops[] = {
      {"PlayButton", &callOperation<MainMenuScreen, &MainMenuScreen::PlayButton>},
      {"MenuButton", &callOperation<MainMenuScreen, &MainMenuScreen::MenuButton>},
      {"KarakterButton", &callOperation<MainMenuScreen, &MainMenuScreen::KarakterButton>},
      {"QuitGameButton", &callOperation<MainMenuScreen, &MainMenuScreen::QuitGameButton>},
  };
  return ops;
}

void MainMenuScreen::PlayButton() {
  runtime().loadScene("Game Play");
  runtime().setTimeScale(1);
}

void MainMenuScreen::MenuButton() { runtime().loadScene("MenuScene"); }
void MainMenuScreen::KarakterButton() { runtime().loadScene("KarakterScene"); }
void MainMenuScreen::QuitGameButton() { runtime().quit(); }
