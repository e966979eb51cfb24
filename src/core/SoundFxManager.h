// The run scene's game music and sound effects.
#pragma once

#include "platform/audio_source.h"

class SoundFxManager : public Component {
 public:
  static SoundFxManager* instance;
  const char* className() const override { return "SoundFxManager"; }
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

  AudioSource* gameMusic = nullptr;
  AudioSource* jumpSound = nullptr;
  AudioSource* coinCollectSound = nullptr;
  AudioSource* gameOverSound = nullptr;
  AudioSource* elmasSound = nullptr;
};
