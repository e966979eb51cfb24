// The profile's fixed keys. Each priced character adds one key of its own name; the missions and
// the daily run keep their keys under prefixes of their own.
#pragma once

#include <array>
#include <string_view>

namespace ProfileKeys {
inline constexpr std::string_view BestScore = "Best Score";
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Elmas = "Elmas";
inline constexpr std::string_view ToplamOrb = "ToplamOrb";
inline constexpr std::string_view JetPackLevel = "JtPckS";
inline constexpr std::string_view MagnetLevel = "MgnSv";
inline constexpr std::string_view SecilenKarakter = "SecilenKarakter";
// Non-zero: the run shows no particles, pops, speed lines or camera shake.
inline constexpr std::string_view ReducedMotion = "Reduced Motion";

inline constexpr std::array<std::string_view, 8> kFixed = {BestScore, Coins, Elmas, ToplamOrb,
                                                            JetPackLevel, MagnetLevel, SecilenKarakter, ReducedMotion};

// No character's name may begin with one of these: the keys under them belong to the missions and
// to the daily run.
inline constexpr std::string_view MissionsPrefix = "Missions/";
inline constexpr std::string_view DailyPrefix = "Daily/";
inline constexpr std::array<std::string_view, 2> kReservedPrefixes = {MissionsPrefix, DailyPrefix};
}  // namespace ProfileKeys
