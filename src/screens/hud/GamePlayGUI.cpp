// HUD steps.
#include "screens/hud/GamePlayGUI.h"

#include <algorithm>
#include <cstdio>

#include "core/names.h"
#include "player/PlayerScript.h"

namespace {
// Keeps the run's score and coin count and writes both to their labels. The score is worked out
// afresh from the runner's position each frame, while coins add up one call at a time.
void showNumber(Label& label, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  label.setText(text);
}
}  // namespace

// Subtracts before cutting to whole units: z = 7.9 gives 5, and z = 1 gives -1, which is raised to
// 0.
int distanceScore(float z) { return std::max(0, static_cast<int>(z - 2.0f)); }

void GamePlayGUI::start() {
  scoreText->setText("0");
  coinText->setText("0");
}

void GamePlayGUI::lateUpdate() {
  score = distanceScore(PlayerScript::instance->transform().position().z);
  showNumber(*scoreText, score);
}

void GamePlayGUI::OnCoinCollected() {
  ++coinsCollected;
  showNumber(*coinText, coinsCollected);
}

void GamePlayGUI::OnGameStart() {
  tapToStart->setActive(false);
  menuButton->setActive(false);
  pauseButton->setActive(true);
  HediyeReklamButton->setActive(false);
}

void GamePlayGUI::ChangeToKarakterScene() { loadScene(scenes::kCharacters); }

void GamePlayGUI::snapshot(FieldWriter& out) const {
  WRITE_FIELD(out, score);
  WRITE_FIELD(out, coinsCollected);
}
