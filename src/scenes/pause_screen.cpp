// The pause menu.
#include "scenes/pause_screen.h"

#include "scenes/screen_parts.h"
#include "scenes/settings_screen.h"
#include "screens/GameOverPopupScript.h"
#include "screens/Pause.h"
#include "screens/PauseMenu.h"

namespace {
// Builds the pause menu: a shade, a group of choices, the resume button and the count label. The
// parts start hidden; PauseMenu gets pointers to the shade, the choices and the label, while the
// resume button goes to Pause. Restart and Menu are bound to the game-over popup, so that popup
// must be built first.
UiRect at(float x, float y, float w, float h) { return UiRect{{0.5f, 0.5f}, {x, y}, {w, h}}; }
}  // namespace

Button& addPauseMenu(Runtime& rt, Pause& pause) {
  PauseMenu& menu = rt.create("PauseMenu").add<PauseMenu>();
  GameObject& overlay = addImage(rt, "PauseOverlay", "shade", at(0, 0, 1280, 720));
  menu.overlay = &overlay;
  // The resume button is the pause's own, which shows it exactly while paused.
  GameObject& choices = rt.create("PauseChoices");
  menu.choices = &choices;
  addLabel(rt, "PausedTitle", "Paused", at(0, 150, 600, 100), &choices).fontSize = 72;
  pause.playButton = &addButton(rt, "playButton", "Resume", menu, "Resume", at(0, 10, 400, 100));
  pause.playButton->setActive(false);
  // The lookup is dereferenced unchecked: "GameOverPopup" must already exist with its script.
  GameOverPopupScript& popup = *rt.find("GameOverPopup")->get<GameOverPopupScript>();
  addButton(rt, "PauseRestartButton", "Restart", popup, "RestartGame", at(-270, -130, 240, 90), &choices);
  addButton(rt, "PauseMenuButton", "Menu", popup, "ChangeToMainMenu", at(270, -130, 240, 90), &choices);
  Button& settingsClose = addSettingsPanel(rt, &choices, at(0, -130, 240, 90));
  menu.countText = &addLabel(rt, "ResumeCountText", "", at(0, 20, 400, 240));
  menu.countText->fontSize = 180;
  // The label is no child of the choices, so it has to be hidden by itself.
  menu.countText->gameObject().setActive(false);
  overlay.setActive(false);
  choices.setActive(false);
  return settingsClose;
}
