// The back key.
#include "screens/AndroidScript.h"

#include "core/Game.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "screens/Pause.h"

void AndroidScript::update() {
  Runtime& rt = runtime();
  if (!rt.input().keyWentDown(Key::Escape)) return;
  for (Button* close : closeButtons) {
    if (close->gameObject().activeInHierarchy()) {
      close->press();
      return;
    }
  }
  // A run quit by a slip of the key would lose its coins: the key is the pause there.
  if (Pause::instance && Game::gameState == GameState::Playing) {
    Pause& pause = *Pause::instance;
    (pause.isPaused ? pause.playButton : pause.pauseButton)->get<Button>()->press();
    return;
  }
  if (!rt.appServices() || rt.appServices()->canQuit()) rt.quit();
}
