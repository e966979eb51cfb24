// The game's sounds, synthesised on the CPU as float samples in [-1, 1] at kRecipeRate: one clip
// for each thing that happens in a run and on the menu, a menu loop and a run loop, and the mix
// levels that keep sounds playing at once from clipping. No audio device is touched here.
#pragma once

#include <string_view>
#include <vector>

#include "core/SoundFxManager.h"

inline constexpr int kRecipeRate = 22050;
// Every clip peaks here; the groups' volumes keep the music and the two loudest effects at once
// under full scale.
inline constexpr float kClipPeak = 0.9f;

enum class SoundGroup { Music, Effects, Interface };

// The level each group plays at, the one place a volume setting feeds.
float groupVolume(SoundGroup group);

// The samples of a named clip, empty for a name no recipe makes. Names: "jump", "lane", "roll",
// "coin" and "coin_2" to "coin_8", "diamond", "magnet", "jetpack", "shield", "shield_break",
// "crash", "game_over", "tap", "chest", "menu_music", "music" (the run's loop).
std::vector<float> recipeSamples(std::string_view clip);
// The group a clip plays in.
SoundGroup groupOf(std::string_view clip);
// 16-bit samples of a clip, at the group's volume.
std::vector<short> toPcm(const std::vector<float>& samples, float volume);
