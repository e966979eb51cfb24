// Game state statics and the best score in the profile.
#include "core/Game.h"

#include "core/profile_keys.h"
#include "platform/preference_store.h"
#include "platform/world.h"

// Keeps the best score in a static and in the active world's store, and copies between the two
// only when load, save or reset is called.
GameState Game::gameState = GameState::None;
int Game::bestScore = 0;

const char* gameStateName(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Start: return "Start";
    case GameState::Playing: return "Playing";
    case GameState::Pause: return "Pause";
    case GameState::GameOver: return "GameOver";
  }
  return "None";
}

std::span<const Operation> Game::operations() const {
  static constexpr Operation ops[] = {{"Reset", &callOperation<Game, &Game::ResetProfile>}};
  return ops;
}

void Game::SaveGameSettings() { World::active().store().setInt(ProfileKeys::BestScore, bestScore); }

// The current value is the default, so a profile without the key leaves bestScore as it was.
void Game::LoadGameSettings() { bestScore = World::active().store().getInt(ProfileKeys::BestScore, bestScore); }

void Game::Reset() {
  World::active().store().deleteAll();
  // Zeroed before the save, which would otherwise write the old best back into the store just
  // emptied.
  bestScore = 0;
  SaveGameSettings();
}
