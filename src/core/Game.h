// Process-wide run state that outlives scene loads, and the best score's load and save.
#pragma once

#include "platform/component.h"

enum class GameState : int { None = 0, Start = 1, Playing = 2, Pause = 3, GameOver = 4 };

const char* gameStateName(GameState state);

class Game : public Component {
 public:
  static GameState gameState;
  static int bestScore;
  // The best of the runs played in assist mode, kept apart from the best score.
  static int assistBestScore;

  COMPONENT(Game)
  std::span<const Operation> operations() const override;

  static void SaveGameSettings();
  static void LoadGameSettings();
  static void Reset();
  // Bindable form of Reset for a control of the scene configuration.
  void ResetProfile() { Reset(); }
};
