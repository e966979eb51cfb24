// The jetpack's coin trail high above the track, ahead of the runner.
#pragma once

#include "platform/component.h"
#include "platform/instance.h"

class UpperCoinsScript : public Component {
 public:
  PUBLISHED_COMPONENT(UpperCoinsScript)
  // The routine that lays the trail ahead of a runner in `lane` at `runnerZ`, one coin per pass,
  // 0.02 s of scaled time apart.
  Routine CreateJetpackCoins(int lane, float runnerZ);
  // Gives back the trail's coins still in the air: with the runner landed, nothing reaches them.
  void clearTrail();
  // The x of the trail's next segment: the centre lane after a side lane, a side lane drawn at random after x = 0.
  float getCoinXPos(float pos);
};
