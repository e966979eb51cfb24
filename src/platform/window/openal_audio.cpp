// OpenAL sound and the synthesised clips.
#include "platform/window/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <cstdlib>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/audio_source.h"
#include "scenes/sound_recipes.h"

namespace {
#ifndef __EMSCRIPTEN__
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, OpenAL Soft writes its own "AL lib: (EE)" lines and the ALSA library it
// loads writes a dozen "ALSA lib" lines; the one warning of this file says what a player needs.
// OpenAL reads its log level at its first call; ALSA's handler is set on the library OpenAL will
// load, which stays loaded for it.
void quietAudioLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}
#endif

}  // namespace

std::vector<short> synthesizeClip(std::string_view clip) {
  std::vector<float> samples = recipeSamples(clip);
  // A clip no recipe makes is heard as the interface's tap, never as silence.
  if (samples.empty()) return synthesizeClip("tap");
  return toPcm(samples, groupVolume(groupOf(clip)));
}

struct OpenAlAudio::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<std::pair<std::string, ALuint>> buffers;
  std::vector<std::pair<const AudioSource*, ALuint>> sources;
  // Cues play on a ring of their own sources: the oldest gives way when all are busy.
  std::array<ALuint, 6> cues{};
  size_t nextCue = 0;

  Impl() {
#ifndef __EMSCRIPTEN__
    quietAudioLibraries();
#endif
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (!context) {
      std::fputs("[warning] no sound device: the game runs silently\n", stderr);
      return;
    }
    alcMakeContextCurrent(context);
    alGenSources(static_cast<ALsizei>(cues.size()), cues.data());
  }

  ~Impl() {
    if (!context) {
      if (device) alcCloseDevice(device);
      return;
    }
    for (auto& [owner, id] : sources) alDeleteSources(1, &id);
    alDeleteSources(static_cast<ALsizei>(cues.size()), cues.data());
    for (auto& [clip, id] : buffers) alDeleteBuffers(1, &id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALuint buffer(const std::string& clip) {
    for (auto& [name, id] : buffers) {
      if (name == clip) return id;
    }
    std::vector<short> samples = synthesizeClip(clip);
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(short)), kSampleRate);
    buffers.emplace_back(clip, id);
    return id;
  }

  ALuint source(const AudioSource* owner) {
    for (auto& [o, id] : sources) {
      if (o == owner) return id;
    }
    ALuint id = 0;
    alGenSources(1, &id);
    sources.emplace_back(owner, id);
    return id;
  }
};

OpenAlAudio::OpenAlAudio() : impl_(std::make_unique<Impl>()) {}
OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::play(const AudioSource& s) {
  if (!impl_->context) return;
  ALuint id = impl_->source(&s);
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(impl_->buffer(s.clip)));
  alSourcei(id, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(id);
}

void OpenAlAudio::playCue(std::string_view clip) {
  if (!impl_->context) return;
  ALuint id = impl_->cues[impl_->nextCue];
  impl_->nextCue = (impl_->nextCue + 1) % impl_->cues.size();
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(impl_->buffer(std::string(clip))));
  alSourcePlay(id);
}

void OpenAlAudio::mute(bool muted) {
  if (impl_->context) alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

void OpenAlAudio::stop(const AudioSource& s) {
  if (!impl_->context) return;
  for (auto it = impl_->sources.begin(); it != impl_->sources.end(); ++it) {
    if (it->first != &s) continue;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    impl_->sources.erase(it);
    return;
  }
}
