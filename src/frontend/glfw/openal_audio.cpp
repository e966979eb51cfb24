// OpenAL sound: each clip's samples made from the look table on its first play.
#include "frontend/glfw/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "frontend/glfw/host.h"
#include "platform/audio_source.h"
#include "platform/looks.h"

// Holds the device and everything made on it. A null context means silence: the playing calls
// return early, while volume and mute are still recorded for open to apply.
struct OpenAlAudio::Impl {
  const LookTable& looks;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<std::pair<std::string, ALuint>> buffers;
  // Keyed by address, and applyVolume reads through the pointer, so an AudioSource must be stopped
  // before it is destroyed.
  std::vector<std::pair<const AudioSource*, ALuint>> sources;
  // Cues play on sources of their own: the oldest gives way when all are busy.
  std::array<ALuint, 6> cues{};
  size_t nextCue = 0;
  ALuint loop = 0;
  // The loop last asked for, even if the table has no such clip.
  std::string looping;
  SoundVolume volume;
  bool inBackground = false;
  bool opened = false;

  void applyListenerGain() {
    // Background silence is kept apart from the player's own mute, so returning to the game does
    // not undo that mute.
    alListenerf(AL_GAIN, inBackground || volume.muted ? 0.0f : volume.master);
  }
  // The master level is the listener's, so a source carries its group's share alone.
  void applySourceGain(const AudioSource& s, ALuint id) const {
    alSourcef(id, AL_GAIN, s.music ? volume.music : volume.effects);
  }

  explicit Impl(const LookTable& table) : looks(table) {}

  void open() {
    if (opened) return;
    // Set before the attempt, so a failure is not retried and warns once.
    opened = true;
    host::quietSoundLibraries();
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (!context) {
      std::fputs("[warning] no sound device: the game runs silently\n", stderr);
      return;
    }
    alcMakeContextCurrent(context);
    alGenSources(static_cast<ALsizei>(cues.size()), cues.data());
    alGenSources(1, &loop);
    applyVolume();
  }

  // Needs a context. Covers sources already playing, so a level change is heard at once.
  void applyVolume() {
    applyListenerGain();
    for (auto& [owner, id] : sources) applySourceGain(*owner, id);
    for (ALuint id : cues) alSourcef(id, AL_GAIN, volume.effects);
    alSourcef(loop, AL_GAIN, volume.music);
  }

  // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a source.
  // The context is released before it is destroyed, and the device closes last.
  ~Impl() {
    if (!context) {
      if (device) alcCloseDevice(device);
      return;
    }
    for (auto& [owner, id] : sources) alDeleteSources(1, &id);
    alDeleteSources(static_cast<ALsizei>(cues.size()), cues.data());
    alDeleteSources(1, &loop);
    for (auto& [clip, id] : buffers) alDeleteBuffers(1, &id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // 0 for a clip the table lacks, which plays nothing.
  ALuint buffer(const std::string& clip) {
    for (auto& [name, id] : buffers) {
      if (name == clip) return id;
    }
    const SoundLook* look = looks.sound(clip);
    if (!look) return 0;
    std::vector<short> samples = look->samples();
    ALuint id = 0;
    alGenBuffers(1, &id);
    // OpenAL copies the samples, so the local vector may go. The size is in bytes: 1000 samples
    // pass 2000.
    alBufferData(id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(short)),
                 LookTable::kSampleRate);
    buffers.emplace_back(clip, id);
    return id;
  }

  // Finds the owner's source or makes one, so each AudioSource sounds at most once at a time.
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

OpenAlAudio::OpenAlAudio(const LookTable& looks) : impl_(std::make_unique<Impl>(looks)) {}
OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::open() { impl_->open(); }

void OpenAlAudio::play(const AudioSource& s) {
  if (!impl_->context) return;
  ALuint buffer = impl_->buffer(s.clip);
  if (buffer == 0) return;
  ALuint id = impl_->source(&s);
  // A playing source cannot change its buffer, so it is stopped first; playing again restarts the
  // clip.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(id, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  impl_->applySourceGain(s, id);
  alSourcePlay(id);
}

void OpenAlAudio::playCue(std::string_view clip) {
  if (!impl_->context) return;
  ALuint buffer = impl_->buffer(std::string(clip));
  if (buffer == 0) return;
  ALuint id = impl_->cues[impl_->nextCue];
  // Steps round the ring: after index 5 comes 0, so a seventh cue cuts off the first. A missing
  // clip returns earlier and uses no turn.
  impl_->nextCue = (impl_->nextCue + 1) % impl_->cues.size();
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(id, AL_GAIN, impl_->volume.effects);
  alSourcePlay(id);
}

void OpenAlAudio::playLoop(std::string_view clip) {
  // Asking again for the current loop leaves it playing, which lets the frame loop call this after
  // every step. Without a context the name is not recorded, so the first call after open starts
  // the music.
  if (!impl_->context || clip == impl_->looping) return;
  impl_->looping = std::string(clip);
  alSourceStop(impl_->loop);
  ALuint buffer = clip.empty() ? 0 : impl_->buffer(impl_->looping);
  if (buffer == 0) return;
  alSourcei(impl_->loop, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(impl_->loop, AL_LOOPING, AL_TRUE);
  alSourcef(impl_->loop, AL_GAIN, impl_->volume.music);
  alSourcePlay(impl_->loop);
}

void OpenAlAudio::mute(bool muted) {
  impl_->inBackground = muted;
  if (impl_->context) impl_->applyListenerGain();
}

void OpenAlAudio::setVolume(const SoundVolume& volume) {
  impl_->volume = volume;
  if (impl_->context) impl_->applyVolume();
}

// Deletes the source as well as silencing it; a later play makes a new one. An owner that never
// played is ignored.
void OpenAlAudio::stop(const AudioSource& s) {
  if (!impl_->context) return;
  for (auto it = impl_->sources.begin(); it != impl_->sources.end(); ++it) {
    if (it->first != &s) continue;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    // Erasing invalidates the iterator, so the search ends here.
    impl_->sources.erase(it);
    return;
  }
}
