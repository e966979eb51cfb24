// The profile's fixed keys. Each priced character adds one key of its own name; the missions and
// the daily run and the settings keep their keys under prefixes of their own.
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

inline constexpr std::array<std::string_view, 7> kFixed = {BestScore, Coins, Elmas, ToplamOrb,
                                                            JetPackLevel, MagnetLevel, SecilenKarakter};

// No character's name may begin with one of these: the keys under them belong to the missions, to
// the daily run, to the player's settings (Settings.h names those) and to the leaderboard's player
// (screens/Leaderboard.h).
inline constexpr std::string_view MissionsPrefix = "Missions/";
inline constexpr std::string_view DailyPrefix = "Daily/";
inline constexpr std::string_view SettingsPrefix = "Settings/";
inline constexpr std::string_view OnlinePrefix = "Online/";
inline constexpr std::array<std::string_view, 4> kReservedPrefixes = {MissionsPrefix, DailyPrefix, SettingsPrefix, OnlinePrefix};
}  // namespace ProfileKeys
