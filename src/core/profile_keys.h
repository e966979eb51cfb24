// The profile's fixed keys. Each priced character adds one key of its own name.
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

// The player's settings live under keys of their own namespace (Settings.h names them), so no
// character name may start with it.
inline constexpr std::string_view kSettingsNamespace = "settings.";

inline constexpr std::array<std::string_view, 7> kFixed = {BestScore, Coins, Elmas, ToplamOrb,
                                                            JetPackLevel, MagnetLevel, SecilenKarakter};
}  // namespace ProfileKeys
