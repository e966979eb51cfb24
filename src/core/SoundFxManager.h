// The run scene's game music and sound effects.
#pragma once

#include "platform/audio_source.h"
#include "platform/instance.h"

// Coins taken less than kCoinRowGap seconds apart climb a scale of kCoinSteps clips.
inline constexpr int kCoinSteps = 8;
inline constexpr double kCoinRowGap = 0.6;
inline constexpr const char* kCoinClips[kCoinSteps] = {"coin",   "coin_2", "coin_3", "coin_4",
                                                       "coin_5", "coin_6", "coin_7", "coin_8"};
// The clip of the coin at `place` (0 first) of a row; past the top it stays on the top note.
const char* coinClip(int place);

class SoundFxManager : public Component {
 public:
  PUBLISHED_COMPONENT(SoundFxManager)

  AudioSource* gameMusic = nullptr;
  AudioSource* jumpSound = nullptr;
  AudioSource* coinCollectSound = nullptr;
  AudioSource* gameOverSound = nullptr;
  AudioSource* elmasSound = nullptr;

  // The jump source sounds each move with its own clip: "jump", "lane" or "roll".
  void playMove(const char* clip);
  // A coin's clip, a step higher than the last one's when it follows it closely; `now` in seconds.
  void playCoin(double now);

 private:
  double lastCoin_ = -1e9;
  int coinRow_ = 0;
};
