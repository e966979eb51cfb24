// Sound recipes: tones, sweeps and noise shaped by envelopes, and the two loops.
#include "assets/sound_recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kRate = static_cast<float>(kRecipeRate);

struct Noise {
  uint32_t state = 0x2545F491u;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / 8388608.0f - 1;
  }
};

int count(float seconds) { return static_cast<int>(seconds * kRate); }
float timeOf(int i) { return static_cast<float>(i) / kRate; }

// Adds into `out` from sample `at`, growing it as needed.
void addAt(std::vector<float>& out, size_t at, const std::vector<float>& part, float gain = 1) {
  if (out.size() < at + part.size()) out.resize(at + part.size(), 0);
  for (size_t i = 0; i < part.size(); ++i) out[at + i] += gain * part[i];
}

// A plucked tone: quick attack, exponential decay, a few odd harmonics for brightness. The music is
// made of thousands of them as the game starts, so the sine comes from a phasor turned a step each
// sample, its harmonics from multiple-angle identities, and the decay from a factor per sample.
std::vector<float> tone(float hz, float seconds, float bright = 0.3f, float decay = 3) {
  std::vector<float> s(static_cast<size_t>(count(seconds)));
  const double step = kTwoPi * hz / kRate, turnCos = std::cos(step), turnSin = std::sin(step);
  const double fade = std::exp(-decay / (seconds * kRate));
  double c = 1, x = 0, falling = 1;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float envelope = std::min(1.0f, t * 300) * static_cast<float>(falling);
    float s1 = static_cast<float>(x), s3 = s1 * s1 * s1;
    float sin3 = 3 * s1 - 4 * s3, sin5 = 16 * s3 * s1 * s1 - 20 * s3 + 5 * s1;
    s[i] = envelope * (s1 + bright * sin3 / 3 + bright * bright * sin5 / 5);
    double turned = c * turnCos - x * turnSin;
    x = x * turnCos + c * turnSin;
    c = turned;
    falling *= fade;
  }
  return s;
}

// A tone gliding from one pitch to another, fading out as it goes.
std::vector<float> sweep(float fromHz, float toHz, float seconds, float bright = 0) {
  std::vector<float> s(static_cast<size_t>(count(seconds)));
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float k = static_cast<float>(i) / static_cast<float>(s.size());
    phase += kTwoPi * (fromHz + (toHz - fromHz) * k) / kRate;
    float envelope = std::min(1.0f, k * 40) * (1 - k);
    s[i] = envelope * (std::sin(phase) + bright * std::sin(2 * phase) / 2);
  }
  return s;
}

// Noise through a one-pole low-pass whose cut-off glides, shaped by an attack and decay.
std::vector<float> whoosh(float seconds, float fromCut, float toCut, float attack, uint32_t seed = 1) {
  std::vector<float> s(static_cast<size_t>(count(seconds)));
  Noise noise{0x2545F491u * seed};
  float low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float k = static_cast<float>(i) / static_cast<float>(s.size());
    float cut = fromCut + (toCut - fromCut) * k;
    float a = 1 - std::exp(-kTwoPi * cut / kRate);
    low += a * (noise.next() - low);
    float envelope = std::min(1.0f, k / attack) * (1 - k) * (1 - k);
    s[i] = envelope * low * 2.5f;
  }
  return s;
}

// A drum hit: a sine falling in pitch under a click of noise.
std::vector<float> thump(float hz, float seconds, float click) {
  std::vector<float> s(static_cast<size_t>(count(seconds)));
  Noise noise;
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    phase += kTwoPi * hz * (1 + 2 * std::exp(-t * 40)) / kRate;
    s[i] = std::exp(-t * 6 / seconds) * std::sin(phase) + click * std::exp(-t * 300) * noise.next();
  }
  return s;
}

std::vector<float> notes(std::initializer_list<std::pair<float, float>> list, float bright = 0.3f) {
  std::vector<float> out;
  size_t at = 0;
  for (auto [hz, seconds] : list) {
    addAt(out, at, tone(hz, seconds * 1.6f, bright));
    at += static_cast<size_t>(count(seconds));
  }
  return out;
}

float semitones(float hz, float steps) { return hz * std::pow(2.0f, steps / 12); }

// Brings a clip's peak to `peak`, so that every clip sits at a known level before the mix.
std::vector<float> normalised(std::vector<float> s, float peak) {
  float high = 0;
  for (float v : s) high = std::max(high, std::abs(v));
  if (high > 0) {
    for (float& v : s) v *= peak / high;
  }
  return s;
}

std::vector<float> coin(int place) {
  float base = semitones(988, static_cast<float>(2 * place));
  return notes({{base, 0.05f}, {semitones(base, 5), 0.14f}}, 0.4f);
}

std::vector<float> crash() {
  std::vector<float> s = thump(55, 0.5f, 0.9f);
  addAt(s, 0, whoosh(0.45f, 4000, 300, 0.01f, 3), 0.8f);
  addAt(s, static_cast<size_t>(count(0.05f)), whoosh(0.25f, 6000, 1500, 0.02f, 5), 0.4f);
  return s;
}

std::vector<float> shieldBreak() {
  std::vector<float> s = whoosh(0.35f, 9000, 3000, 0.005f, 7);
  for (float hz : {2093.0f, 2637.0f, 3136.0f, 3951.0f}) addAt(s, static_cast<size_t>(count(0.01f * hz / 2093)), tone(hz, 0.3f, 0.1f, 6), 0.25f);
  return s;
}

// Eight bars in a major key at `bpm`: a chord cycle, a bass on the beat, an arpeggio, and (with
// `drums`) a kick and hats; the run's loop drives, the menu's idles.
std::vector<float> loop(float bpm, bool drums) {
  const float beat = 60.0f / bpm;
  const float chords[4][3] = {{262, 330, 392}, {220, 262, 330}, {175, 220, 262}, {196, 247, 294}};
  std::vector<float> out(static_cast<size_t>(count(beat * 32)), 0);
  for (int bar = 0; bar < 8; ++bar) {
    const float* c = chords[bar % 4];
    size_t barAt = static_cast<size_t>(count(beat * 4 * static_cast<float>(bar)));
    for (int b = 0; b < 4; ++b) {
      size_t at = barAt + static_cast<size_t>(count(beat * static_cast<float>(b)));
      addAt(out, at, tone(c[0] / 2, beat * 0.95f, 0.15f, 2), 0.35f);
      if (drums) {
        addAt(out, at, thump(60, beat * 0.5f, 0.2f), 0.45f);
        addAt(out, at + static_cast<size_t>(count(beat / 2)), whoosh(0.05f, 9000, 7000, 0.05f, static_cast<uint32_t>(bar * 4 + b + 1)), 0.12f);
      }
    }
    int steps = drums ? 8 : 4;
    for (int i = 0; i < steps; ++i) {
      const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
      float len = beat * 4 / static_cast<float>(steps);
      size_t at = barAt + static_cast<size_t>(count(len * static_cast<float>(i)));
      addAt(out, at, tone(c[order[i]] * 2, len * (drums ? 0.9f : 1.8f), drums ? 0.5f : 0.1f, drums ? 3 : 1.5f), drums ? 0.22f : 0.16f);
    }
    if (!drums) {
      for (int k = 0; k < 3; ++k) addAt(out, barAt, tone(c[k], beat * 4, 0.05f, 1.2f), 0.1f);
    }
  }
  // A loop's tail would run past its end: it is folded back onto the start, so the seam is smooth.
  size_t length = static_cast<size_t>(count(beat * 32));
  for (size_t i = length; i < out.size(); ++i) out[i - length] += out[i];
  out.resize(length);
  return out;
}

std::vector<float> rollSound() {
  std::vector<float> s = whoosh(0.28f, 2500, 400, 0.15f, 4);
  addAt(s, 0, sweep(260, 120, 0.22f), 0.5f);
  return s;
}

std::vector<float> magnetSound() {
  std::vector<float> s = sweep(180, 520, 0.45f, 0.8f);
  addAt(s, 0, sweep(183, 530, 0.45f, 0.8f));
  return s;
}

std::vector<float> jetpackSound() {
  std::vector<float> s = whoosh(0.8f, 300, 2500, 0.2f, 6);
  addAt(s, 0, sweep(110, 330, 0.7f, 0.6f), 0.5f);
  return s;
}

std::vector<float> gameOverSound() {
  std::vector<float> s = crash();
  addAt(s, static_cast<size_t>(count(0.35f)), notes({{392, 0.16f}, {330, 0.16f}, {262, 0.16f}, {196, 0.45f}}), 0.6f);
  return s;
}

std::vector<float> chestSound() {
  std::vector<float> s = whoosh(0.25f, 600, 1800, 0.4f, 8);
  addAt(s, static_cast<size_t>(count(0.2f)), notes({{523, 0.09f}, {659, 0.09f}, {784, 0.09f}, {1047, 0.4f}}, 0.4f));
  addAt(s, static_cast<size_t>(count(0.5f)), whoosh(0.5f, 8000, 5000, 0.05f, 9), 0.3f);
  return s;
}

// The run's sources, each named after its field of SoundFxManager, the name written once.
#define SOURCE(field) &SoundFxManager::field, #field
using G = SoundGroup;

// The sources' first rows come first, in the order the run scene makes the sources.
constexpr SoundRow kSounds[] = {
    {"music", G::Music, [] { return loop(140, true); }, SOURCE(gameMusic), true},
    {"jump", G::Effects, [] { return sweep(300, 820, 0.2f, 0.4f); }, SOURCE(jumpSound)},
    {"lane", G::Effects, [] { return whoosh(0.14f, 1200, 4200, 0.3f, 2); }, SOURCE(jumpSound)},
    {"roll", G::Effects, rollSound, SOURCE(jumpSound)},
    {kCoinClips[0], G::Effects, [] { return coin(0); }, SOURCE(coinCollectSound)},
    {kCoinClips[1], G::Effects, [] { return coin(1); }, SOURCE(coinCollectSound)},
    {kCoinClips[2], G::Effects, [] { return coin(2); }, SOURCE(coinCollectSound)},
    {kCoinClips[3], G::Effects, [] { return coin(3); }, SOURCE(coinCollectSound)},
    {kCoinClips[4], G::Effects, [] { return coin(4); }, SOURCE(coinCollectSound)},
    {kCoinClips[5], G::Effects, [] { return coin(5); }, SOURCE(coinCollectSound)},
    {kCoinClips[6], G::Effects, [] { return coin(6); }, SOURCE(coinCollectSound)},
    {kCoinClips[7], G::Effects, [] { return coin(7); }, SOURCE(coinCollectSound)},
    {"game_over", G::Effects, gameOverSound, SOURCE(gameOverSound)},
    {"diamond", G::Effects, [] { return notes({{1047, 0.05f}, {1319, 0.05f}, {1568, 0.05f}, {2093, 0.22f}}, 0.2f); },
     SOURCE(elmasSound)},
    // Cues, which the front end sounds as the look table says (and the trace does not record), and
    // the chest's own source.
    {"menu_music", G::Music, [] { return loop(96, false); }},
    {"magnet", G::Effects, magnetSound},
    {"jetpack", G::Effects, jetpackSound},
    {"shield", G::Effects, [] { return notes({{784, 0.06f}, {988, 0.06f}, {1175, 0.06f}, {1568, 0.3f}}, 0.1f); }},
    {"shield_break", G::Effects, shieldBreak},
    {"crash", G::Effects, crash},
    {"tap", G::Interface, [] { return tone(1400, 0.04f, 0.2f, 5); }},
    {"chest", G::Effects, chestSound},
};
#undef SOURCE
static_assert(kCoinSteps == 8, "a row above for each coin of a row");
}  // namespace

float groupVolume(SoundGroup group) {
  switch (group) {
    case SoundGroup::Music: return 0.3f;
    case SoundGroup::Interface: return 0.3f;
    default: return 0.35f;
  }
}

std::span<const SoundRow> gameSounds() { return kSounds; }

const SoundRow* soundRow(std::string_view clip) {
  for (const SoundRow& row : kSounds) {
    if (clip == row.clip) return &row;
  }
  return nullptr;
}

std::vector<float> recipeSamples(std::string_view clip) {
  const SoundRow* row = soundRow(clip);
  return row ? normalised(row->recipe(), kClipPeak) : std::vector<float>{};
}

std::vector<short> toPcm(const std::vector<float>& samples, float volume) {
  std::vector<short> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<short>(std::clamp(samples[i] * volume, -1.0f, 1.0f) * 32767.0f);
  return out;
}

std::vector<SoundLook> soundLooks() {
  static_assert(kRecipeRate == LookTable::kSampleRate, "recipes are made at the rate the front end plays");
  std::vector<SoundLook> out;
  for (const SoundRow& row : kSounds) {
    out.push_back({row.clip, [&row] { return toPcm(normalised(row.recipe(), kClipPeak), groupVolume(row.group)); }});
  }
  return out;
}
