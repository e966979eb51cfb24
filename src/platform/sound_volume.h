// How loud the game plays: one master level, one for the music and one for the effects, each 0 to
// 1, and a mute. The game sets it; the sound device reads it for every source it plays.
#pragma once

struct SoundVolume {
  float master = 1;
  float music = 1;
  float effects = 1;
  bool muted = false;

  // The gain of a source of the music or of the effects.
  float gain(bool isMusic) const { return muted ? 0 : master * (isMusic ? music : effects); }
  bool operator==(const SoundVolume&) const = default;
};
