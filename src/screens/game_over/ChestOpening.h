// The gift chest opening: its lid swings back on its hinge with a glow and a burst of sparks, and the reward rises out
// of it and flies into its counter, which then counts up to the new total. With reduced motion the chest simply stands open and the counter shows the reward.
#pragma once

#include <vector>

#include "platform/ui.h"
#include "screens/count_up.h"

class ChestOpening : public Component {
 public:
  static constexpr double kLidSeconds = 0.4;
  static constexpr double kRiseStart = 0.2, kRiseEnd = 0.7, kFlightEnd = 1.3;
  static constexpr double kBurstSeconds = 0.6;
  static constexpr int kSparks = 10;

  // A reward's picture and the counter its reward flies to.
  struct Reward {
    GameObject* picture;
    Label* counter;
  };

  COMPONENT(ChestOpening)
  void snapshot(FieldWriter& out) const override;
  void update() override;

  GameObject* openChest = nullptr;  // shown from the opening on
  Image* chest = nullptr;  // the opened chest, whose hinge opens
  Image* glow = nullptr;
  std::vector<Image*> sparks;  // thrown out of the chest as it opens
  Label* flyer = nullptr;  // the reward on its way
  Label* goldText = nullptr;     // the totals it flies to
  Label* diamondText = nullptr;
  std::vector<Reward> rewards;

 private:
  void showTotals();
  void begin();
  void animate();
  void burst();
  const Reward* shownReward() const;

  double t_ = -1;  // seconds since the opening; < 0 before it
  UiPlace sparkRest_;
  UiPlace flyerFrom_;
  CountUp gold_;
  CountUp diamonds_;
};
