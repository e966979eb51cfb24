// The end of a run: hides the in-run controls, banks the run's coins into the gold total, and
// after 3 s of scaled time reveals the game-over panels with the score and coins.
#pragma once

#include "platform/instance.h"
#include "platform/ui.h"

class GameOverPopupScript : public Component {
 public:
  static constexpr float kRevealDelay = 3;

  PUBLISHED_COMPONENT(GameOverPopupScript)
  OPERATIONS(RestartGame, ChangeToMainMenu, ChangeToKarakterMenu)
  void start() override;
  void update() override;

  Routine GameOverPanelGoster(float saniye);
  void RestartGame();
  void ChangeToMainMenu();
  void ChangeToKarakterMenu();

  Label* scoreText = nullptr;
  Label* coinText = nullptr;
  GameObject* oyunPanel = nullptr;
  GameObject* gizliPanelGameOver = nullptr;
  GameObject* gameOverPanel = nullptr;
  GameObject* HediyePanel = nullptr;

 private:
  Vec3 displayPosition{0, 0, 0};
};
