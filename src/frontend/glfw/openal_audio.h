// The sound device of the front end: OpenAL, playing the samples the look table's sound recipe makes
// for each clip. Nothing sounds until it is opened; a machine without a sound device runs silently
// after one warning.
#pragma once

#include <memory>
#include <string_view>

#include "platform/sound_volume.h"

class AudioSource;
class LookTable;

class OpenAlAudio {
 public:
  explicit OpenAlAudio(const LookTable& looks);
  ~OpenAlAudio();
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  // Opens the device, at the levels set so far; once, later calls do nothing. What was asked to play
  // before is not heard, except the loop, which the scene asks for again each step.
  void open();
  void play(const AudioSource& source);
  void stop(const AudioSource& source);
  // Plays a clip of the presentation alone, on a ring of sources of its own.
  void playCue(std::string_view clip);
  // Loops a clip on a source of its own until another is asked for; empty stops it.
  void playLoop(std::string_view clip);
  // Silences everything (the app went to the background) or brings the sound back.
  void mute(bool muted);
  // The game's levels: the listener's gain is the master level, each source's its group's level.
  void setVolume(const SoundVolume& volume);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
