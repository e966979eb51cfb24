// Run start and run end.
#include "core/GameManager.h"

#include <algorithm>

#include "core/Game.h"
#include "core/SoundFxManager.h"
#include "core/run_events.h"
#include "platform/preference_store.h"

void GameManager::start() {
  // The stored best must be known before this run can end, whatever scene the process began in.
  Game::LoadGameSettings();
  // GameStart accepts the starting tap only in this state.
  Game::gameState = GameState::Start;
}

void GameManager::StartGame() {
  if (Game::gameState == GameState::Playing) return;
  Game::gameState = GameState::Playing;
  assisted = assistChosen();
  onRunStart();
  RunEvents::tell(RunEvent::RunStarted);
}

void GameManager::GameIsOver() {
  if (Game::gameState == GameState::GameOver) return;
  SoundFxManager::instance->gameMusic->stop();
  Game::gameState = GameState::GameOver;
  int& best = assisted ? Game::assistBestScore : Game::bestScore;
  best = std::max(runScore(), best);
  // The best score and the run's mission progress (and any mission it finished) are saved together.
  PreferenceStore::Transaction runEnd(profile());
  Game::SaveGameSettings();
  RunEvents::tell(RunEvent::RunEnded);
}

void GameManager::snapshot(FieldWriter& out) const {
  WRITE_FIELD(out, jumpHeight);
  WRITE_FIELD(out, gravity);
  WRITE_FIELD(out, jetPackHeight);
  WRITE_FIELD(out, playerStartSpeed);
  WRITE_FIELD(out, speedBoostDueToJetPack);
  WRITE_FIELD(out, playerLeftRightSpeed);
  WRITE_FIELD(out, gapBetweenCoins);
  WRITE_FIELD(out, numberOfUpperCoins);
  WRITE_FIELD(out, assisted);
}
