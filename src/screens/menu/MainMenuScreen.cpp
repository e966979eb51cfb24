// Scene switches from the menus.
#include "screens/menu/MainMenuScreen.h"

#include "core/names.h"

// Turns button presses into scene loads or a quit; starting a run also sets the time scale to 1.
void MainMenuScreen::PlayButton() {
  loadScene(scenes::kRun);
  setTimeScale(1);
}

void MainMenuScreen::MenuButton() { loadScene(scenes::kMenu); }
void MainMenuScreen::KarakterButton() { loadScene(scenes::kCharacters); }
void MainMenuScreen::QuitGameButton() { quit(); }
