// Sound requests, reported to the trace by the source's object name.
#include "platform/audio_source.h"

#include "platform/game_object.h"
#include "platform/runtime.h"

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  playing_ = true;
  runtime().trace().event("sound", {{"name", gameObject().name()}, {"action", "play"}});
}

void AudioSource::stop() {
  playing_ = false;
  runtime().trace().event("sound", {{"name", gameObject().name()}, {"action", "stop"}});
}
