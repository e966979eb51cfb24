// Sound requests, reported to the trace by the source's object name.
#include "platform/audio_source.h"

#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/trace.h"

// Turns play and stop into a flag, a trace event and, when a front end is attached, a call to its
// sound device.
void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::onDestroy() {
  if (AppServices* app = appServices()) app->stopSound(*this);
}

void AudioSource::play() {
  // Records the request: only stop clears it, not the end of the clip.
  playing_ = true;
  trace().event("sound", {{"name", gameObject().name()}, {"action", "play"}});
  if (AppServices* app = appServices()) app->playSound(*this);
}

void AudioSource::stop() {
  playing_ = false;
  trace().event("sound", {{"name", gameObject().name()}, {"action", "stop"}});
  if (AppServices* app = appServices()) app->stopSound(*this);
}
