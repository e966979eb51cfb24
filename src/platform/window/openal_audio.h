// The sound device of the desktop front end: OpenAL, with every clip synthesised at start, so the
// game ships no sound files. A machine without a sound device runs silently after one warning.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/sound_volume.h"

class AudioSource;

class OpenAlAudio {
 public:
  OpenAlAudio();
  ~OpenAlAudio();
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void play(const AudioSource& source);
  void stop(const AudioSource& source);
  // Silences everything (the app went to the background) or brings the sound back.
  void mute(bool muted);
  // The game's levels: the listener's gain is the master level, each source's its group's level.
  void setVolume(const SoundVolume& volume);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One clip as 16-bit mono samples at kSampleRate: "music", "jump", "coin", "game_over",
// "diamond", "chest"; any other name is a short blip.
inline constexpr int kSampleRate = 22050;
std::vector<short> synthesizeClip(std::string_view clip);
