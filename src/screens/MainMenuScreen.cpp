// Scene switches from the menus.
#include "screens/MainMenuScreen.h"

#include "core/names.h"
#include "platform/runtime.h"

// Binds the menus' buttons to scene loads and to quitting, by operation name.
std::span<const Operation> MainMenuScreen::operations() const {
  static constexpr Operation ops[] = {OPERATION(MainMenuScreen, PlayButton),
                                      OPERATION(MainMenuScreen, MenuButton),
                                      OPERATION(MainMenuScreen, KarakterButton),
                                      OPERATION(MainMenuScreen, QuitGameButton)};
  return ops;
}

void MainMenuScreen::PlayButton() {
  runtime().loadScene(scenes::kRun);
  // Keeps a new run from inheriting a scale of 0 set by a pause. The menu and the character scene
  // set theirs in their own start.
  runtime().setTimeScale(1);
}

void MainMenuScreen::MenuButton() { runtime().loadScene(scenes::kMenu); }
void MainMenuScreen::KarakterButton() { runtime().loadScene(scenes::kCharacters); }
void MainMenuScreen::QuitGameButton() { runtime().quit(); }
