// OpenAL sound and the synthesised clips.
#include "platform/window/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <cstdlib>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/audio_source.h"

namespace {
constexpr float kTwoPi = 6.2831853f;

struct Note {
  float hz;      // 0 is a rest
  float seconds;
};

// Appends a note: a soft square-ish tone with a short attack and a decay.
void tone(std::vector<float>& out, float hz, float seconds, float volume, float bright = 0.3f) {
  // The cast drops any fraction of a sample, and a length under one sample appends nothing.
  int n = static_cast<int>(seconds * kSampleRate);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // The attack reaches full level after 5 ms (0.005 * 200 = 1). Dividing by the note's length
    // makes every note fall to exp(-3), about 5 %, at its end, so short and long notes both close
    // without a loud click.
    float envelope = std::min(1.0f, t * 200.0f) * std::exp(-3.0f * t / seconds);
    float phase = kTwoPi * hz * t;
    float wave = std::sin(phase) + bright * std::sin(3 * phase) / 3 + bright * std::sin(5 * phase) / 5;
    // A rest still appends its zeros, which keeps the notes after it in time.
    out.push_back(hz > 0 ? volume * envelope * wave : 0);
  }
}

// Glides linearly from one pitch to the other while the volume falls linearly towards zero.
void sweep(std::vector<float>& out, float fromHz, float toHz, float seconds, float volume) {
  int n = static_cast<int>(seconds * kSampleRate);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(n);
    // The phase is summed sample by sample because the pitch changes: for 320 to 760 Hz, the step
    // halfway is that of 540 Hz. Multiplying the current pitch by the elapsed time would overshoot
    // the target pitch.
    phase += kTwoPi * (fromHz + (toHz - fromHz) * k) / kSampleRate;
    out.push_back(volume * (1 - k) * std::sin(phase));
  }
}

void melody(std::vector<float>& out, const std::vector<Note>& notes, float volume) {
  for (const Note& n : notes) tone(out, n.hz, n.seconds, volume);
}

#ifndef __EMSCRIPTEN__
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, OpenAL Soft writes its own "AL lib: (EE)" lines and the ALSA library it
// loads writes a dozen "ALSA lib" lines; the one warning of this file says what a player needs.
// OpenAL reads its log level at its first call; ALSA's handler is set on the library OpenAL will
// load, which stays loaded for it.
void quietAudioLibraries() {
  // The last argument 0 keeps a level the user has already set in the environment.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}
#endif

// A bright loop: an arpeggio over a walking bass, eight bars at 140 beats a minute.
std::vector<float> music() {
  // 60 / 140 / 2 is about 0.214 s, so a bar of eight lasts about 1.71 s and the whole loop about
  // 13.7 s.
  const float e = 60.0f / 140.0f / 2;  // an eighth note
  const float chords[4][4] = {{262, 330, 392, 523}, {220, 262, 330, 440}, {175, 220, 262, 349}, {196, 247, 294, 392}};
  std::vector<float> lead, bass;
  for (int bar = 0; bar < 8; ++bar) {
    const float* c = chords[bar % 4];
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i : order) tone(lead, c[i] * 2, e, 0.16f, 0.5f);
    // Four quarter notes fill the same bar as the eight eighths above. The bass repeats the
    // chord's first note an octave down, 131 Hz in the first bar, while the lead plays an octave
    // up.
    for (int beat = 0; beat < 4; ++beat) tone(bass, c[0] / 2, 2 * e, 0.22f, 0.1f);
  }
  // Note lengths are cut to whole samples one by one, so two eighths can come out shorter than one
  // quarter; checking both sizes keeps the mix in bounds.
  for (size_t i = 0; i < lead.size() && i < bass.size(); ++i) lead[i] += bass[i];
  return lead;
}
}  // namespace

std::vector<short> synthesizeClip(std::string_view clip) {
  std::vector<float> s;
  if (clip == "music") {
    s = music();
  } else if (clip == "jump") {
    sweep(s, 320, 760, 0.18f, 0.5f);
  } else if (clip == "coin") {
    melody(s, {{988, 0.06f}, {1319, 0.16f}}, 0.35f);
  } else if (clip == "game_over") {
    melody(s, {{392, 0.18f}, {330, 0.18f}, {262, 0.18f}, {196, 0.5f}}, 0.45f);
  } else if (clip == "diamond") {
    melody(s, {{1047, 0.05f}, {1319, 0.05f}, {1568, 0.05f}, {2093, 0.2f}}, 0.3f);
  } else if (clip == "chest") {
    melody(s, {{523, 0.1f}, {659, 0.1f}, {784, 0.1f}, {1047, 0.4f}}, 0.4f);
  } else {
    tone(s, 660, 0.08f, 0.3f);
  }
  std::vector<short> samples(s.size());
  // Clamping comes first because converting a float outside the range of short is undefined; a sum
  // of 1.2 becomes 32000.
  std::transform(s.begin(), s.end(), samples.begin(),
                 [](float v) { return static_cast<short>(std::clamp(v, -1.0f, 1.0f) * 32000.0f); });
  return samples;
}

// Holds one buffer per clip name, shared by all sources that play it, and one source per
// AudioSource, found by its address. A null context means silence, and the public methods then
// make no OpenAL calls.
struct OpenAlAudio::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<std::pair<std::string, ALuint>> buffers;
  std::vector<std::pair<const AudioSource*, ALuint>> sources;
  SoundVolume volume;
  bool inBackground = false;

  void applyListenerGain() {
    // Either reason for silence is enough, and neither overwrites the other or the master level.
    alListenerf(AL_GAIN, inBackground || volume.muted ? 0.0f : volume.master);
  }
  // The master level is the listener's, so a source carries its group's share alone.
  void applySourceGain(const AudioSource& s, ALuint id) const {
    alSourcef(id, AL_GAIN, s.music ? volume.music : volume.effects);
  }

  Impl() {
#ifndef __EMSCRIPTEN__
    // Must come before alcOpenDevice, the first OpenAL call.
    quietAudioLibraries();
#endif
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (!context) {
      std::fputs("[warning] no sound device: the game runs silently\n", stderr);
      return;
    }
    alcMakeContextCurrent(context);
  }

  ~Impl() {
    if (!context) {
      if (device) alcCloseDevice(device);
      return;
    }
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. The context is then released before it is destroyed, and the device closes last.
    for (auto& [owner, id] : sources) alDeleteSources(1, &id);
    for (auto& [clip, id] : buffers) alDeleteBuffers(1, &id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // A clip is synthesised the first time it is asked for and kept until the destructor.
  ALuint buffer(const std::string& clip) {
    for (auto& [name, id] : buffers) {
      if (name == clip) return id;
    }
    std::vector<short> samples = synthesizeClip(clip);
    ALuint id = 0;
    alGenBuffers(1, &id);
    // OpenAL copies the samples, so the local vector may go; the size is in bytes, not samples.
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
    // The address is kept and setVolume reads through it, so an owner must outlive its entry,
    // which stop() removes.
    sources.emplace_back(owner, id);
    return id;
  }
};

OpenAlAudio::OpenAlAudio() : impl_(std::make_unique<Impl>()) {}
OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::play(const AudioSource& s) {
  if (!impl_->context) return;
  ALuint id = impl_->source(&s);
  // A playing source does not accept a new buffer, so it is stopped first. Playing the same
  // AudioSource again therefore restarts its sound instead of layering a second one.
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(impl_->buffer(s.clip)));
  alSourcei(id, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  impl_->applySourceGain(s, id);
  alSourcePlay(id);
}

void OpenAlAudio::mute(bool muted) {
  // Kept apart from the volume's own muted flag, so returning from the background does not undo
  // the player's mute. Sources keep running at zero gain.
  impl_->inBackground = muted;
  if (impl_->context) impl_->applyListenerGain();
}

void OpenAlAudio::setVolume(const SoundVolume& volume) {
  // Stored even without a context; sources created later pick up their level in play().
  impl_->volume = volume;
  if (!impl_->context) return;
  impl_->applyListenerGain();
  // OpenAL multiplies the two gains: master 0.5 and music 0.8 give 0.4.
  for (auto& [owner, id] : impl_->sources) impl_->applySourceGain(*owner, id);
}

void OpenAlAudio::stop(const AudioSource& s) {
  if (!impl_->context) return;
  for (auto it = impl_->sources.begin(); it != impl_->sources.end(); ++it) {
    if (it->first != &s) continue;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    // Erasing invalidates the iterator, so the loop must end here; source() adds an owner only
    // once, so no second entry is left. The clip's buffer stays for the next play.
    impl_->sources.erase(it);
    return;
  }
}
