// The tap that starts the run.
#include "core/GameStart.h"

#include "core/Game.h"
#include "core/GameManager.h"

void GameStart::OyunuBaslat() {
  if (Game::gameState == GameState::Start) GameManager::instance->StartGame();
}
