// What the HUD says beyond the score and coins: the diamond total (counting up), a bar with the seconds left for each running
// power-up, a mark while the orb shield is up and a burst when it absorbs a hit, a marker once the
// run has passed the best score, and "New best!" on the game-over panel when it did.
#pragma once

#include <vector>

#include "core/power_up.h"
#include "platform/ui.h"
#include "screens/count_up.h"

// One timed power-up's bar: shown while it runs, its fill the share of its time left.
struct PowerUpBar {
  const TimedPowerUp* of = nullptr;
  GameObject* root = nullptr;
  Image* fill = nullptr;
  Label* seconds = nullptr;
};

class HudDetails : public Component {
 public:
  static constexpr double kBurstSeconds = 0.6;
  static constexpr double kBannerSeconds = 2;

  COMPONENT(HudDetails)
  void snapshot(FieldWriter& out) const override;
  void start() override;
  // After the HUD's score and every contact of the frame.
  void lateUpdate() override;

  Label* diamondText = nullptr;
  std::vector<PowerUpBar> bars;  // one per timed power-up, in the table's order
  GameObject* shieldMark = nullptr;
  GameObject* shieldBurst = nullptr;  // the flash; not shown with reduced motion
  GameObject* shieldUsed = nullptr;   // the words that go with it
  GameObject* bestMarker = nullptr;
  GameObject* bestBanner = nullptr;
  GameObject* newBest = nullptr;      // on the game-over panel
  GameObject* assistMark = nullptr;   // on the game-over panel: the run was played in assist mode

 private:
  void showBar(PowerUpBar& bar);
  void showShield(double dt);
  void showBest(double dt);

  CountUp diamonds_;
  int bestAtStart_ = 0;
  bool shieldWasUp_ = false;
  bool passedBest_ = false;
  double burstLeft_ = 0;
  double bannerLeft_ = 0;
};
