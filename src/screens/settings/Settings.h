// The player's settings: master, music and effects volume, mute, reduced motion (no shake or
// flashes, fewer particles) and the controls hint, with the moves the hint has seen made. They are
// stored in the profile under the settings' prefix, an absent key giving the default, and the
// volume goes to the sound device as soon as it changes. A new setting is a field here and a row
// of its table (Settings.cpp); the panel's rows and operations come from the table.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile_keys.h"
#include "platform/sound_volume.h"
#include "platform/ui.h"

class PreferenceStore;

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
  int movesMade = 0;  // kept with the settings, not shown on the panel
  // What an absent reduced-motion key gives: the platform's preference (a browser's
  // prefers-reduced-motion), off where there is none.
  bool reducedMotionByDefault = false;

  // The settings the process plays with: loaded with the profile, changed by the settings panel.
  static GameSettings current;

  // Reads every key, a value out of range coming back into it.
  void load(const PreferenceStore& store, bool platformPrefersReducedMotion);
  void save(PreferenceStore& store) const;
  // The settings an absent key leaves to the platform's preference, as "store" lines would give
  // them: a recording carries them to where the platform has none.
  std::vector<std::pair<std::string_view, int>> platformChosen(const PreferenceStore& store) const;
  SoundVolume volume() const;
  bool hintShown() const { return controlsHint && movesMade != kAllMoves; }
};

// A volume on the panel: its key, its field (percent, 0 to 100), the name its row's objects are
// named after ("<name>Title", "<name>DownButton", "<name>Text", "<name>UpButton"), its title, and
// the panel's two operations that step it.
struct VolumeSetting {
  std::string_view key;
  int GameSettings::*percent;
  const char* field;  // the field's name, as the snapshot shows it
  const char* name;
  const char* title;
  const char* down;
  const char* up;
};

// A switch on the panel: its key, its field, its row's name ("<name>Title", "<name>Button"), its
// title, the panel's operation that flips it, and what else changes when it does.
struct SwitchSetting {
  std::string_view key;
  bool GameSettings::*on;
  const char* field;
  const char* name;
  const char* title;
  const char* toggle;
  void (*toggled)(GameSettings& settings) = nullptr;
};

// The settings' keys, as their tables have them: the panel's rows and the moves made.
std::span<const VolumeSetting> volumeSettings();
std::span<const SwitchSetting> switchSettings();
inline constexpr std::string_view kMovesMadeKey = "Settings/MovesMade";

// Loads the settings from the runtime's profile, with the platform's preferences of the front end
// attached, and gives the sound device their volume.
void loadSettings(Runtime& rt);

// The settings panel's buttons, an operation for each step and switch of the tables; its labels
// show the values.
class SettingsPanel : public Component {
 public:
  COMPONENT(SettingsPanel)
  std::span<const Operation> operations() const override;
  void snapshot(FieldWriter& out) const override;
  void start() override { show(); }

  void Open();
  void Close();
  void stepVolume(const VolumeSetting& setting, int direction);
  void toggle(const SwitchSetting& setting);
  void NextLanguage();

  GameObject* panel = nullptr;
  // The value labels, in the tables' order.
  std::vector<Label*> volumeTexts;
  std::vector<Label*> switchTexts;
  Label* languageText = nullptr;

 private:
  void changed();
  void show();
};
