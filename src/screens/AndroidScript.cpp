// The back key.
#include "screens/AndroidScript.h"

#include "core/Game.h"
#include "platform/app_services.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "screens/pause/Pause.h"

namespace {
bool inRun() { return Pause::instance && Game::gameState == GameState::Playing; }

void togglePause() {
  Pause& pause = *Pause::instance;
  (pause.isPaused ? pause.playButton : pause.pauseButton)->get<Button>()->press();
}
}  // namespace

void AndroidScript::update() {
  const Input& in = input();
  if ((in.padWentDown(PadButton::Start) || in.actionWentDown(KeyAction::Pause)) && inRun()) togglePause();
  if (!in.actionWentDown(KeyAction::Back) && !in.padWentDown(PadButton::B)) return;
  for (Button* close : closeButtons) {
    if (close->gameObject().activeInHierarchy()) {
      close->press();
      return;
    }
  }
  // A run quit by a slip of the key would lose its coins: the key is the pause there.
  if (inRun()) {
    togglePause();
    return;
  }
  if (!appServices() || appServices()->canQuit()) quit();
}
