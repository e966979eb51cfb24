// The player's settings: master, music and effects volume, mute, reduced motion (no shake or
// flashes, fewer particles) and the controls hint, with the moves the hint has seen made. They are
// stored in the profile under keys of their own namespace, an absent key giving the default, and
// the volume goes to the sound device as soon as it changes.
#pragma once

#include <string_view>

#include "core/profile_keys.h"
#include "platform/sound_volume.h"
#include "platform/ui.h"

class PreferenceStore;

namespace SettingsKeys {
inline constexpr std::string_view MasterVolume = "Settings/MasterVolume";
inline constexpr std::string_view MusicVolume = "Settings/MusicVolume";
inline constexpr std::string_view EffectsVolume = "Settings/EffectsVolume";
inline constexpr std::string_view Mute = "Settings/Mute";
inline constexpr std::string_view ReducedMotion = "Settings/ReducedMotion";
inline constexpr std::string_view ControlsHint = "Settings/ControlsHint";
inline constexpr std::string_view MovesMade = "Settings/MovesMade";
}  // namespace SettingsKeys

// The moves the controls hint teaches, as bits of the moves made.
enum class Move : int { Jump = 1, Roll = 2, Left = 4, Right = 8 };
inline constexpr int kAllMoves = 15;

struct GameSettings {
  static constexpr int kVolumeStep = 10;  // percent

  int masterVolume = 100;  // percent, 0 to 100
  int musicVolume = 100;
  int effectsVolume = 100;
  bool muted = false;
  bool reducedMotion = false;
  bool controlsHint = true;
  int movesMade = 0;
  // What an absent reduced-motion key gives: the platform's preference (a browser's
  // prefers-reduced-motion), off where there is none.
  bool reducedMotionByDefault = false;

  // The settings the process plays with: loaded with the profile, changed by the settings panel.
  static GameSettings current;

  // Reads every key, a value out of range coming back into it.
  void load(const PreferenceStore& store, bool platformPrefersReducedMotion);
  void save(PreferenceStore& store) const;
  SoundVolume volume() const;
  bool hintShown() const { return controlsHint && movesMade != kAllMoves; }
};

// Loads the settings from the runtime's profile, with the platform's preferences of the front end
// attached, and gives the sound device their volume.
void loadSettings(Runtime& rt);

// The settings panel's buttons; its labels show the values.
class SettingsPanel : public Component {
 public:
  const char* className() const override { return "SettingsPanel"; }
  std::span<const Operation> operations() const override;
  void snapshot(FieldWriter& out) const override;
  void start() override { show(); }

  void Open();
  void Close();
  void MasterDown() { stepVolume(GameSettings::current.masterVolume, -1); }
  void MasterUp() { stepVolume(GameSettings::current.masterVolume, 1); }
  void MusicDown() { stepVolume(GameSettings::current.musicVolume, -1); }
  void MusicUp() { stepVolume(GameSettings::current.musicVolume, 1); }
  void EffectsDown() { stepVolume(GameSettings::current.effectsVolume, -1); }
  void EffectsUp() { stepVolume(GameSettings::current.effectsVolume, 1); }
  void ToggleMute() { toggle(GameSettings::current.muted); }
  void ToggleReducedMotion() { toggle(GameSettings::current.reducedMotion); }
  // Turning the hint on shows it again from the start, as to a new player.
  void ToggleControlsHint();

  GameObject* panel = nullptr;
  Label* masterText = nullptr;
  Label* musicText = nullptr;
  Label* effectsText = nullptr;
  Label* muteText = nullptr;
  Label* reducedMotionText = nullptr;
  Label* controlsHintText = nullptr;

 private:
  void stepVolume(int& percent, int direction);
  void toggle(bool& value);
  void changed();
  void show();
};
