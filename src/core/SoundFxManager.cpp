// Sound effects and the coins' rising row.
#include "core/SoundFxManager.h"

#include <algorithm>

const char* coinClip(int place) {
  return kCoinClips[std::clamp(place, 0, kCoinSteps - 1)];
}

void SoundFxManager::playMove(const char* clip) {
  if (!jumpSound) return;
  jumpSound->clip = clip;
  jumpSound->play();
}

void SoundFxManager::playCoin(double now) {
  // Coins at 0.0, 0.5 and 1.2 seconds get places 0, 1 and 0, the last gap being 0.7. The far-past
  // start of lastCoin_ lets the first coin begin a row.
  coinRow_ = now - lastCoin_ < kCoinRowGap ? std::min(coinRow_ + 1, kCoinSteps - 1) : 0;
  lastCoin_ = now;
  coinCollectSound->clip = coinClip(coinRow_);
  coinCollectSound->play();
}
