// The game's clips, synthesised from notes and sweeps, so the game ships no sound files.
#include "scenes/sounds.h"

#include <algorithm>
#include <cmath>

namespace {
// Synthesises each clip as float samples, then converts it to 16-bit. The table from gameSounds
// holds names and lambdas, so building it computes no samples. The tone and sweep helpers append
// to the vector they are given, so the order of calls is the order heard; music fills two such
// tracks and mixes them.
constexpr float kTwoPi = 6.2831853f;

struct Note {
  float hz;      // 0 is a rest
  float seconds;
};

// Appends a note: a soft square-ish tone with a short attack and a decay.
void tone(std::vector<float>& out, float hz, float seconds, float volume, float bright = 0.3f) {
  int n = static_cast<int>(seconds * LookTable::kSampleRate);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / LookTable::kSampleRate;
    // The attack reaches full level after 5 ms, avoiding a click; the decay scales with the note's
    // length, ending near 5% (e^-3) whether short or long.
    float envelope = std::min(1.0f, t * 200.0f) * std::exp(-3.0f * t / seconds);
    float phase = kTwoPi * hz * t;
    float wave = std::sin(phase) + bright * std::sin(3 * phase) / 3 + bright * std::sin(5 * phase) / 5;
    // A rest still appends its zeros, so later notes keep their time.
    out.push_back(hz > 0 ? volume * envelope * wave : 0);
  }
}

void sweep(std::vector<float>& out, float fromHz, float toHz, float seconds, float volume) {
  int n = static_cast<int>(seconds * LookTable::kSampleRate);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(n);
    // Phase is summed step by step because the pitch moves: multiplying the current pitch by
    // elapsed time would make a 320 to 760 glide end at 1200 Hz.
    phase += kTwoPi * (fromHz + (toHz - fromHz) * k) / LookTable::kSampleRate;
    out.push_back(volume * (1 - k) * std::sin(phase));
  }
}

void melody(std::vector<float>& out, const std::vector<Note>& notes, float volume) {
  for (const Note& n : notes) tone(out, n.hz, n.seconds, volume);
}

// A bright loop: an arpeggio over a walking bass, eight bars at 140 beats a minute.
std::vector<float> music() {
  const float e = 60.0f / 140.0f / 2;  // an eighth note
  const float chords[4][4] = {{262, 330, 392, 523}, {220, 262, 330, 440}, {175, 220, 262, 349}, {196, 247, 294, 392}};
  std::vector<float> lead, bass;
  for (int bar = 0; bar < 8; ++bar) {
    const float* c = chords[bar % 4];
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i : order) tone(lead, c[i] * 2, e, 0.16f, 0.5f);
    // Four beats of two eighths match the lead's eight notes, keeping both tracks in step.
    for (int beat = 0; beat < 4; ++beat) tone(bass, c[0] / 2, 2 * e, 0.22f, 0.1f);
  }
  // Note lengths are truncated to whole samples separately, so the tracks may differ slightly in
  // length; mixing stops at the shorter.
  for (size_t i = 0; i < lead.size() && i < bass.size(); ++i) lead[i] += bass[i];
  return lead;
}

std::vector<short> toSamples(const std::vector<float>& s) {
  std::vector<short> samples(s.size());
  // Clamping comes first because a float outside short's range has no defined conversion.
  std::transform(s.begin(), s.end(), samples.begin(),
                 [](float v) { return static_cast<short>(std::clamp(v, -1.0f, 1.0f) * 32000.0f); });
  return samples;
}

std::vector<short> notes(const std::vector<Note>& tune, float volume) {
  std::vector<float> s;
  melody(s, tune, volume);
  return toSamples(s);
}
}  // namespace

std::vector<SoundLook> gameSounds() {
  return {
      {"music", [] { return toSamples(music()); }},
      {"jump",
       [] {
         std::vector<float> s;
         sweep(s, 320, 760, 0.18f, 0.5f);
         return toSamples(s);
       }},
      {"coin", [] { return notes({{988, 0.06f}, {1319, 0.16f}}, 0.35f); }},
      {"game_over", [] { return notes({{392, 0.18f}, {330, 0.18f}, {262, 0.18f}, {196, 0.5f}}, 0.45f); }},
      {"diamond", [] { return notes({{1047, 0.05f}, {1319, 0.05f}, {1568, 0.05f}, {2093, 0.2f}}, 0.3f); }},
      {"chest", [] { return notes({{523, 0.1f}, {659, 0.1f}, {784, 0.1f}, {1047, 0.4f}}, 0.4f); }},
  };
}
