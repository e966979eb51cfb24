// The run's heads-up display: distance score and coins, and the switch from pre-run to in-run controls.
#pragma once

#include "platform/game_object.h"
#include "platform/instance.h"
#include "platform/ui.h"

class GamePlayGUI : public Component {
 public:
  PUBLISHED_COMPONENT(GamePlayGUI)
  OPERATIONS(ChangeToKarakterScene)
  void snapshot(FieldWriter& out) const override;
  void start() override;
  // After the per-frame steps, so the score is that of the runner's position this frame.
  void lateUpdate() override;

  void OnCoinCollected();
  void OnGameStart();
  void ChangeToKarakterScene();

  int score = 0;
  int coinsCollected = 0;
  Label* scoreText = nullptr;
  Label* coinText = nullptr;
  GameObject* tapToStart = nullptr;
  GameObject* menuButton = nullptr;
  GameObject* pauseButton = nullptr;
  GameObject* HediyeReklamButton = nullptr;
};

// The distance score of a runner at forward position z: whole units past z = 2, never negative.
int distanceScore(float z);
