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
  // Whether the player chose assist mode, asked as a run starts; wired by the run scene.
  bool (*assistChosen)() = [] { return false; };

  // Assist mode's pace and lane glide, as shares of the tunables above.
  static constexpr float kAssistSpeed = 0.8f, kAssistGlide = 0.6f;
  // The run is played in assist mode (from its start, or since the player turned it on): it runs
  // at the assist pace, its score stays apart from the best score, and it is never sent to a
  // leaderboard. A recording replays it, as the setting is in the profile it starts from.
  bool assisted = false;
  float runSpeed() const { return playerStartSpeed * (assisted ? kAssistSpeed : 1); }
  float laneGlideRate() const { return playerLeftRightSpeed * (assisted ? kAssistGlide : 1); }
};
