// The pause menu.
#include "screens/pause/pause_screen.h"

#include "platform/world.h"
#include "screens/game_over/GameOverPopupScript.h"
#include "screens/pause/Pause.h"
#include "screens/pause/PauseMenu.h"
#include "screens/screen_parts.h"
#include "screens/settings/settings_screen.h"

Button& addPauseMenu(World& world, Pause& pause) {
  PauseMenu& menu = world.create("PauseMenu").add<PauseMenu>();
  GameObject& overlay = addImage(world, "PauseOverlay", "shade", kWholeScreen);
  menu.overlay = &overlay;
  // The resume button is the pause's own, which shows it exactly while paused.
  GameObject& choices = world.create("PauseChoices");
  menu.choices = &choices;
  // The choices on a panel of their own, so nothing of the run reads through them.
  addImage(world, "PausePanel", "panel", {centred(0, 12, 520, 260), centred(0, 18, 300, 420)}, &choices);
  addLabel(world, "PausedTitle", "Paused", {centred(0, 90, 300, 50), centred(0, 170, 300, 50)}, &choices).fontSize = 40;
  pause.playButton = &addButton(world, "playButton", "Resume", menu, "Resume", {centred(0, 20, 220, 56), centred(0, 80, 240, 60)});
  pause.playButton->setActive(false);
  GameOverPopupScript& popup = *world.find("GameOverPopup")->get<GameOverPopupScript>();
  addButton(world, "PauseRestartButton", "Restart", popup, "RestartGame", {centred(-150, -60, 130, 52), centred(0, 0, 240, 56)}, &choices);
  addButton(world, "PauseMenuButton", "Menu", popup, "ChangeToMainMenu", {centred(150, -60, 130, 52), centred(0, -136, 240, 56)}, &choices);
  Button& settingsClose = addSettingsPanel(world, &choices, {centred(0, -60, 130, 52), centred(0, -68, 240, 56)});
  menu.countText = &addLabel(world, "ResumeCountText", "", {centred(0, 20, 200, 120), centred(0, 40, 200, 120)});
  menu.countText->fontSize = 90;
  menu.countText->gameObject().setActive(false);
  overlay.setActive(false);
  choices.setActive(false);
  return settingsClose;
}
