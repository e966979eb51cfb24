// Run start and run end.
#include "core/GameManager.h"

#include <algorithm>

#include "core/Game.h"
#include "core/SoundFxManager.h"
#include "core/run_events.h"
#include "screens/GamePlayGUI.h"

GameManager* GameManager::instance = nullptr;

void GameManager::start() {
  // The stored best must be known before this run can end, whatever scene the process began in.
  Game::LoadGameSettings();
  Game::gameState = GameState::Start;
}

void GameManager::StartGame() {
  if (Game::gameState == GameState::Playing) return;
  Game::gameState = GameState::Playing;
  GamePlayGUI::instance->OnGameStart();
  RunEvents::tell(RunEvent::RunStarted);
}

void GameManager::GameIsOver() {
  if (Game::gameState == GameState::GameOver) return;
  SoundFxManager::instance->gameMusic->stop();
  Game::gameState = GameState::GameOver;
  Game::bestScore = std::max(GamePlayGUI::instance->score, Game::bestScore);
  Game::SaveGameSettings();
  RunEvents::tell(RunEvent::RunEnded);
}

void GameManager::snapshot(FieldWriter& out) const {
  out.field("jumpHeight", jumpHeight);
  out.field("gravity", gravity);
  out.field("jetPackHeight", jetPackHeight);
  out.field("playerStartSpeed", playerStartSpeed);
  out.field("speedBoostDueToJetPack", speedBoostDueToJetPack);
  out.field("playerLeftRightSpeed", playerLeftRightSpeed);
  out.field("gapBetweenCoins", gapBetweenCoins);
  out.field("numberOfUpperCoins", numberOfUpperCoins);
}
