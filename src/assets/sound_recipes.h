// The game's sounds, one row each: its clip's name, the group it plays in, its recipe (synthesised
// on the CPU as float samples in [-1, 1] at kRecipeRate), and the run's source that plays it. A
// new sound is a row here and the code that plays it. No audio device is touched here.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/SoundFxManager.h"
#include "platform/looks.h"

inline constexpr int kRecipeRate = 22050;
// Every clip peaks here; the groups' volumes keep the music and the two loudest effects at once
// under full scale.
inline constexpr float kClipPeak = 0.9f;

enum class SoundGroup { Music, Effects, Interface };

struct SoundRow {
  const char* clip;
  SoundGroup group;
  std::vector<float> (*recipe)();
  // The run's source that plays it, an AudioSource on a child of SoundFxManager named after the
  // field (the trace names it so); none for a cue the front end sounds itself, or a source of its
  // own screen's.
  AudioSource* SoundFxManager::*source = nullptr;
  const char* sourceName = nullptr;
  bool loop = false;
};

std::span<const SoundRow> gameSounds();
// The level each group plays at, the one place a volume setting feeds.
float groupVolume(SoundGroup group);
// The samples of a named clip at kClipPeak, empty for a name no row makes.
std::vector<float> recipeSamples(std::string_view clip);
// 16-bit samples of a clip, at the group's volume.
std::vector<short> toPcm(const std::vector<float>& samples, float volume);
// Every row as the look table hands it to the front end: made when first played.
std::vector<SoundLook> soundLooks();
