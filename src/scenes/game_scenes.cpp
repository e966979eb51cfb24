// Scene registration.
#include "scenes/game_scenes.h"

#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace {
void buildMenuScene(Runtime& rt) {
  GameObject& camera = rt.create("Main Camera");
  camera.add<Camera>();
  camera.transform().localPosition = Vec3{0, 4, -10};
  GameObject& title = rt.create("Title");
  title.add<Label>("lanedash", UiRect{{0.5f, 0.8f}, {0, 0}, {600, 120}}).fontSize = 72;
}

void buildKarakterScene(Runtime& rt) {
  GameObject& camera = rt.create("Main Camera");
  camera.add<Camera>();
}

void buildGamePlay(Runtime& rt) {
  GameObject& camera = rt.create("Main Camera");
  camera.add<Camera>();
}
}  // namespace

void installGame(Runtime& rt) {
  rt.addScene({"MenuScene", buildMenuScene});
  rt.addScene({"KarakterScene", buildKarakterScene});
  rt.addScene({"Game Play", buildGamePlay});
}
