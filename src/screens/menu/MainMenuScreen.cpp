// Scene switches from the menus.
#include "screens/menu/MainMenuScreen.h"

#include "core/names.h"

std::span<const Operation> MainMenuScreen::operations() const {
  static constexpr Operation ops[] = {OPERATION(MainMenuScreen, PlayButton),
                                      OPERATION(MainMenuScreen, MenuButton),
                                      OPERATION(MainMenuScreen, KarakterButton),
                                      OPERATION(MainMenuScreen, QuitGameButton)};
  return ops;
}

void MainMenuScreen::PlayButton() {
  loadScene(scenes::kRun);
  setTimeScale(1);
}

void MainMenuScreen::MenuButton() { loadScene(scenes::kMenu); }
void MainMenuScreen::KarakterButton() { loadScene(scenes::kCharacters); }
void MainMenuScreen::QuitGameButton() { quit(); }
