// The sound device of the desktop front end: OpenAL, with every clip synthesised at start, so the
// game ships no sound files. A machine without a sound device runs silently after one warning.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class AudioSource;

class OpenAlAudio {
 public:
  OpenAlAudio();
  ~OpenAlAudio();
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void play(const AudioSource& source);
  void stop(const AudioSource& source);
  // Plays a clip of the presentation alone, on a source of its own.
  void playCue(std::string_view clip);
  // Silences everything (the app went to the background) or brings the sound back.
  void mute(bool muted);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One clip as 16-bit mono samples at kSampleRate, from the game's sound recipes at its group's
// volume; a name no recipe makes sounds as the interface's tap.
inline constexpr int kSampleRate = 22050;
std::vector<short> synthesizeClip(std::string_view clip);
