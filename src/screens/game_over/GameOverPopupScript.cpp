// Game-over panel.
#include "screens/game_over/GameOverPopupScript.h"

#include "core/Game.h"
#include "core/names.h"
#include "core/profile_keys.h"
#include "economy/Orb.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/preference_store.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/pause/Pause.h"

void GameOverPopupScript::start() {
  displayPosition = Vec3{-50, 0, 0};
  transform().setPosition(displayPosition);
}

// Runs on every frame of the wait, so one reveal routine starts per frame; each writes the same
// total, since the gold counter changes only when a routine finishes.
void GameOverPopupScript::update() {
  if (Game::gameState != GameState::GameOver) return;
  Orb::instance->orbButton->setActive(false);
  Pause::instance->pauseButton->setActive(false);
  profile().setInt(ToplamAltin::Coins, creditTotal(ToplamAltin::coins, GamePlayGUI::instance->coinsCollected));
  startRoutine(GameOverPanelGoster(kRevealDelay));
}

Routine GameOverPopupScript::GameOverPanelGoster(float saniye) {
  return [this, saniye, waited = false]() mutable {
    if (!waited) {
      waited = true;
      return saniye;
    }
    oyunPanel->setActive(false);
    gizliPanelGameOver->setActive(true);
    gameOverPanel->setActive(true);
    showCounter(*scoreText, GamePlayGUI::instance->score);
    showCounter(*coinText, GamePlayGUI::instance->coinsCollected);
    ToplamAltin::UpdateCoins();
    Game::gameState = GameState::Start;
    return kRoutineDone;
  };
}

void GameOverPopupScript::RestartGame() {
  loadScene(sceneIndex());
  setTimeScale(1);
}

void GameOverPopupScript::ChangeToMainMenu() { loadScene(scenes::kMenu); }

void GameOverPopupScript::ChangeToKarakterMenu() { loadScene(scenes::kCharacters); }
