// The pull-back and the count-up.
#include "screens/game_over/GameOverPullBack.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "platform/camera.h"
#include "platform/time.h"
#include "screens/hud/GamePlayGUI.h"

namespace {
// Eased in and out, so the camera leaves the runner and settles without a jolt.
float smooth(double k) {
  auto t = static_cast<float>(std::clamp(k, 0.0, 1.0));
  return t * t * (3 - 2 * t);
}
}  // namespace

void GameOverPullBack::lateUpdate() {
  if (since_ < 0 && Game::gameState == GameState::GameOver) since_ = 0;
  if (since_ < 0) return;
  since_ += time().deltaTime;
  if (Camera* camera = mainCamera()) {
    float k = smooth(since_ / kPullSeconds);
    camera->pullBack = kBack * k;
    camera->pullTilt = kTilt * k;
  }
  revealed_ = revealed_ || panel->activeSelf();
  count->setActive(!revealed_);
  int score = GamePlayGUI::instance->score;
  auto k = static_cast<float>(std::min(1.0, since_ / kCountSeconds));
  countText->setText(std::to_string(static_cast<int>(static_cast<float>(score) * (1 - (1 - k) * (1 - k)))));
  if (revealed_) bestText->setText(" " + std::to_string(Game::bestScore));
}
