// Sound requests, reported to the trace by the source's object name.
#include "platform/audio_source.h"

#include "platform/game_object.h"
#include "platform/runtime.h"

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::onDestroy() {
  if (AppServices* app = runtime().appServices()) app->stopSound(*this);
}

void AudioSource::play() {
  playing_ = true;
  runtime().trace().event("sound", {{"name", gameObject().name()}, {"action", "play"}});
  if (AppServices* app = runtime().appServices()) app->playSound(*this);
}

void AudioSource::stop() {
  playing_ = false;
  runtime().trace().event("sound", {{"name", gameObject().name()}, {"action", "stop"}});
  if (AppServices* app = runtime().appServices()) app->stopSound(*this);
}
