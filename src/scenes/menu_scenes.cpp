// "MenuScene" and "KarakterScene".
#include "scenes/menu_scenes.h"

#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "screens/AndroidScript.h"
#include "screens/MainMenuScreen.h"

namespace {
void addCamera(Runtime& rt) {
  GameObject& camera = rt.create("Main Camera");
  camera.transform().localPosition = Vec3{0, 4, -10};
  camera.add<Camera>();
}

void addMenuButton(Runtime& rt, MainMenuScreen& screen, const char* name, const char* text, const char* operation,
                   UiRect rect) {
  GameObject& o = rt.create(name);
  o.add<Button>(rect).bind(screen, operation);
  o.add<Label>(text, rect);
}
}  // namespace

void buildMenuScene(Runtime& rt) {
  addCamera(rt);
  GameObject& menu = rt.create("MainMenu");
  MainMenuScreen& screen = menu.add<MainMenuScreen>();
  menu.add<AndroidScript>();
  rt.create("Title").add<Label>("lanedash", UiRect{{0.5f, 0.8f}, {0, 0}, {600, 120}}).fontSize = 72;
  addMenuButton(rt, screen, "PlayButton", "Play", "PlayButton", UiRect{{0.5f, 0.5f}, {0, 0}, {320, 90}});
  addMenuButton(rt, screen, "KarakterButton", "Characters", "KarakterButton", UiRect{{0.5f, 0.5f}, {0, -110}, {320, 80}});
  addMenuButton(rt, screen, "QuitGameButton", "Quit", "QuitGameButton", UiRect{{0.5f, 0.5f}, {0, -210}, {320, 80}});
}

void buildKarakterScene(Runtime& rt) {
  addCamera(rt);
  GameObject& scene = rt.create("KarakterMenu");
  MainMenuScreen& screen = scene.add<MainMenuScreen>();
  scene.add<AndroidScript>();
  addMenuButton(rt, screen, "MenuButton", "Back", "MenuButton", UiRect{{0, 1}, {120, -60}, {200, 70}});
}
