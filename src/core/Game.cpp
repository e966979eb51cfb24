// Game state statics and the best score in the profile.
#include "core/Game.h"

#include "core/profile_keys.h"
#include "platform/preference_store.h"
#include "platform/world.h"

GameState Game::gameState = GameState::None;
int Game::bestScore = 0;
int Game::assistBestScore = 0;

const char* gameStateName(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Start: return "Start";
    case GameState::Playing: return "Playing";
    case GameState::Pause: return "Pause";
    case GameState::GameOver: return "GameOver";
  }
  // A value outside the enum reads as "None".
  return "None";
}

std::span<const Operation> Game::operations() const {
  static constexpr Operation ops[] = {{"Reset", &callOperation<Game, &Game::ResetProfile>}};
  return ops;
}

void Game::SaveGameSettings() {
  PreferenceStore& store = World::active().store();
  store.setInt(ProfileKeys::BestScore, bestScore);
  // An assist best of zero is not written, so a profile without an assist score gains no key for
  // it.
  if (assistBestScore > 0) store.setInt(ProfileKeys::AssistBestScore, assistBestScore);
}

void Game::LoadGameSettings() {
  const PreferenceStore& store = World::active().store();
  // The values already in memory are the fallbacks for keys the store lacks.
  bestScore = store.getInt(ProfileKeys::BestScore, bestScore);
  assistBestScore = store.getInt(ProfileKeys::AssistBestScore, assistBestScore);
}

// This clears the whole store, not the scores alone. Both bests go to zero before the save, which
// would otherwise write the old ones back.
void Game::Reset() {
  World::active().store().deleteAll();
  bestScore = 0;
  assistBestScore = 0;
  SaveGameSettings();
}
