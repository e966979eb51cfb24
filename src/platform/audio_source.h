// Audio sources: a clip that plays and stops; the window's audio device sounds it, the trace records it.
#pragma once

#include <string>

#include "platform/component.h"

class AudioSource final : public Component {
 public:
  explicit AudioSource(std::string clip = {}, bool loop = false) : clip(std::move(clip)), loop(loop) {}
  COMPONENT(AudioSource)
  void awake() override;
  void onDestroy() override;
  void play();
  void stop();
  bool isPlaying() const { return playing_; }

  std::string clip;
  bool loop;
  bool playOnAwake = false;
  // Plays at the music's volume, not the effects'.
  bool music = false;

 private:
  bool playing_ = false;
};
