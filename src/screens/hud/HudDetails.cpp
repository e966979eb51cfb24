// Power-up bars, the shield's mark and burst, and the best-score marker.
#include "screens/hud/HudDetails.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Game.h"
#include "core/GameManager.h"
#include "economy/counters.h"
#include "platform/time.h"
#include "platform/timers.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/settings/Settings.h"

namespace {
// Refreshes the HUD's extras each frame from shared game state and the little it remembers of the
// frame before. A shield that was up and is now down starts the burst, and a score that has just
// passed the old best starts the banner; both then count down in unscaled time. start() has to
// come first, as it takes the best score that the run is measured against.
constexpr float kBurstFrom = 60, kBurstTo = 260;  // layout units across
}  // namespace

void HudDetails::snapshot(FieldWriter& out) const {
  out.field("bestAtStart", bestAtStart_);
  out.field("passedBest", passedBest_);
  out.field("shieldBurst", burstLeft_ > 0);
}

void HudDetails::start() { bestAtStart_ = Game::bestScore; }

void HudDetails::lateUpdate() {
  double dt = time().unscaledDeltaTime;
  showCounter(*diamondText, diamonds_.step(ElmasControl::elmas, dt, GameSettings::current.reducedMotion));
  if (PlayerPowerManager::instance) {
    for (PowerUpBar& bar : bars) showBar(bar);
  }
  showShield(dt);
  showBest(dt);
}

void HudDetails::showBar(PowerUpBar& bar) {
  // -1 marks a power-up that is not running; a negative due time hides the bar and skips the rest.
  double due = bar.of->running() ? timers().dueAt(*PlayerPowerManager::instance, bar.of->stopOperation) : -1;
  int levelSeconds = bar.of->seconds();
  bar.root->setActive(due >= 0);
  if (due < 0) return;
  double left = std::max(0.0, due - time().time);
  // With 3 s left of 12 the fill is 0.25; a level of 0 seconds gives an empty bar instead of a
  // division by zero.
  bar.fill->fill = levelSeconds > 0 ? std::clamp(static_cast<float>(left / levelSeconds), 0.0f, 1.0f) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%d s", static_cast<int>(std::ceil(left)));
  bar.seconds->setText(text);
}

void HudDetails::showShield(double dt) {
  const PlayerScript* runner = PlayerScript::instance.get();
  bool up = runner && runner->isOrbActive;
  shieldMark->setActive(up);
  // The shield goes down during a run only by absorbing a hit.
  bool absorbed = shieldWasUp_ && !up && Game::gameState == GameState::Playing;
  shieldWasUp_ = up;
  burstLeft_ = absorbed ? kBurstSeconds : std::max(0.0, burstLeft_ - dt);
  bool bursting = burstLeft_ > 0;
  shieldUsed->setActive(bursting);
  shieldBurst->setActive(bursting && !GameSettings::current.reducedMotion);
  if (!shieldBurst->activeSelf()) return;
  // k goes from 0 to 1 over the burst: with 0.3 s of 0.6 left it is 0.5, so the flash is 160
  // across with alpha 0.4.
  auto k = static_cast<float>(1 - burstLeft_ / kBurstSeconds);
  Image& flash = *shieldBurst->get<Image>();
  float across = kBurstFrom + (kBurstTo - kBurstFrom) * k;
  flash.rect.sideways.size = flash.rect.upright.size = Vec2{across, across};
  flash.color.a = 0.8f * (1 - k);
}

void HudDetails::showBest(double dt) {
  // An assist run's score never meets the best score.
  bool assisted = GameManager::instance && GameManager::instance->assisted;
  int score = GamePlayGUI::instance && !assisted ? GamePlayGUI::instance->score : 0;
  bool passed = bestAtStart_ > 0 && score > bestAtStart_;
  // Only the step from not passed to passed starts the banner; otherwise its time would restart
  // each frame.
  if (passed && !passedBest_) bannerLeft_ = kBannerSeconds;
  passedBest_ = passed;
  bestMarker->setActive(passed);
  bannerLeft_ = std::max(0.0, bannerLeft_ - dt);
  bestBanner->setActive(bannerLeft_ > 0);
  // Unlike the marker, this needs no earlier best: with bestAtStart_ at 0, a score of 1 shows it.
  newBest->setActive(score > 0 && score > bestAtStart_);
  assistMark->setActive(assisted);
}
