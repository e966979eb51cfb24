// The pause menu.
#include "screens/pause/pause_screen.h"

#include "platform/world.h"
#include "screens/game_over/GameOverPopupScript.h"
#include "screens/pause/Pause.h"
#include "screens/pause/PauseMenu.h"
#include "screens/screen_parts.h"
#include "screens/settings/settings_screen.h"

// Builds the pause menu, hidden, from the back layer to the front: overlay, choices' panel,
// buttons, settings, count. The resume button is shared: Pause holds the pointer and shows or
// hides it, while its press goes to PauseMenu, which counts down before calling Pause. Restart and
// Menu go to the game-over popup's operations.
Button& addPauseMenu(World& world, Pause& pause) {
  PauseMenu& menu = world.create("PauseMenu").add<PauseMenu>();
  GameObject& overlay = addImage(world, "PauseOverlay", "shade", kWholeScreen);
  menu.overlay = &overlay;
  // The resume button is the pause's own, which shows it exactly while paused; it stands on the
  // choices' panel, made after the panel.
  Panel choices = addPanel(world, "PauseChoices", "PausedTitle", "Paused", UiPlace{centred(0, 10, 600, 250), centred(0, -22, 344, 500)});
  menu.choices = &choices.root;
  auto at = [&](Vec2 sideways, Vec2 upright, Vec2 sidewaysSize, Vec2 uprightSize) {
    return inPanel(choices, sideways, upright, sidewaysSize, uprightSize);
  };
  // Looked up by name and dereferenced at once, so the game-over popup has to be built before this
  // runs.
  GameOverPopupScript& popup = *world.find("GameOverPopup")->get<GameOverPopupScript>();
  // Sideways, Restart, Settings and Menu share a row at -190, 0 and 190; at 170 wide they stand 20
  // apart. Upright, the wide ones are stacked under Resume at 50, -20 and -90.
  const Vec2 small{170, 56}, wide{260, 56};
  pause.playButton = &addIconButton(world, "playButton", "Resume", "icon-play", menu, "Resume", at({0, 60}, {0, 130}, {260, 64}, {260, 64}));
  pause.playButton->get<Button>()->face = ButtonFace::Primary;
  // Hidden separately, since it is not a child of the choices; OyunuDuraklat shows it.
  pause.playButton->setActive(false);
  addButton(world, "PauseRestartButton", "Restart", popup, "RestartGame", at({-190, -30}, {0, 50}, small, wide), &choices.root);
  addButton(world, "PauseMenuButton", "Menu", popup, "ChangeToMainMenu", at({190, -30}, {0, -90}, small, wide), &choices.root);
  // Made last, so its panel lies over the pause's buttons.
  Button& settingsClose = addSettingsPanel(world, &choices.root, at({0, -30}, {0, -20}, small, wide));
  // Kept out of the choices, which are hidden during the count and would take the number with
  // them.
  menu.countText = &addLabel(world, "ResumeCountText", "", {centred(0, 20, 200, 120), centred(0, 40, 200, 120)});
  menu.countText->fontSize = 90;
  menu.countText->gameObject().setActive(false);
  overlay.setActive(false);
  choices.root.setActive(false);
  return settingsClose;
}
