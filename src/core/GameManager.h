// The run scene's manager: the tunables every gameplay component reads, and the run's two transitions.
#pragma once

#include <array>

#include "platform/component.h"
#include "platform/instance.h"
#include "platform/math.h"

class GameManager : public Component {
 public:
  PUBLISHED_COMPONENT(GameManager)
  void snapshot(FieldWriter& out) const override;
  void start() override;

  void StartGame();
  void GameIsOver();

  Vec4 platformCurveAmount{0, 0, 0, 0};
  std::array<float, 3> lanePositions{0, 0, 0};
  float jumpHeight = 40;  // an upward speed, despite its name
  float gravity = 120;
  float jetPackHeight = 30;
  float playerStartSpeed = 40;
  float speedBoostDueToJetPack = 2;
  float playerLeftRightSpeed = 8;
  float gapBetweenCoins = 8;
  int numberOfUpperCoins = 100;
  // The HUD's side of a run, wired by the run scene: its in-run controls come up; its score.
  void (*onRunStart)() = [] {};
  int (*runScore)() = [] { return 0; };
};
