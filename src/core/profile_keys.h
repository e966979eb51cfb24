// The profile's schema. Every key the game keeps is one of the fixed keys below, a priced
// character's own (its name), or a key under one of the prefixes below, whose owners keep their
// keys in their own tables (the missions, the daily run, the settings, the leaderboard's player).
// Each fixed key and prefix is written once, in its list: its constant and its place in kFixed or
// kReservedPrefixes both come from there, so none can be left out of what a character's name is
// checked against.
#pragma once

#include <string_view>

#define LANEDASH_FIXED_KEYS(KEY)           \
  KEY(BestScore, "Best Score")             \
  KEY(AssistBestScore, "Assist Best Score") \
  KEY(Coins, "Coins")                      \
  KEY(Elmas, "Elmas")                      \
  KEY(ToplamOrb, "ToplamOrb")              \
  KEY(JetPackLevel, "JtPckS")              \
  KEY(MagnetLevel, "MgnSv")                \
  KEY(SecilenKarakter, "SecilenKarakter")

#define LANEDASH_KEY_PREFIXES(PREFIX)      \
  PREFIX(MissionsPrefix, "Missions/")      \
  PREFIX(DailyPrefix, "Daily/")            \
  PREFIX(SettingsPrefix, "Settings/")      \
  PREFIX(OnlinePrefix, "Online/")

namespace ProfileKeys {
#define LANEDASH_KEY_CONSTANT(name, key) inline constexpr std::string_view name = key;
LANEDASH_FIXED_KEYS(LANEDASH_KEY_CONSTANT)
LANEDASH_KEY_PREFIXES(LANEDASH_KEY_CONSTANT)
#undef LANEDASH_KEY_CONSTANT

#define LANEDASH_KEY_ENTRY(name, key) name,
inline constexpr std::string_view kFixed[] = {LANEDASH_FIXED_KEYS(LANEDASH_KEY_ENTRY)};
// No character's name may begin with one of these.
inline constexpr std::string_view kReservedPrefixes[] = {LANEDASH_KEY_PREFIXES(LANEDASH_KEY_ENTRY)};
#undef LANEDASH_KEY_ENTRY

// Whether `key` is one its prefix's owner may keep: for the owners' tables to check at compile time.
constexpr bool under(std::string_view prefix, std::string_view key) { return key.size() > prefix.size() && key.starts_with(prefix); }
}  // namespace ProfileKeys
