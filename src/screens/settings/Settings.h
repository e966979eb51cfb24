// The player's settings: master, music and effects volume, mute, reduced motion (no shake or
// flashes, fewer particles), the controls hint, the swipe response, haptics, assist mode, the text
// size and the keys of the keyboard's actions, with the moves the hint has seen made. They are
// stored in the profile under the settings' prefix, an absent key giving the default, and the
// volume goes to the sound device as soon as it changes. A new setting is a field here and a row
// of its table (Settings.cpp); the panel's rows and operations come from the table.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile_keys.h"
#include "platform/input.h"
#include "platform/sound_volume.h"
#include "platform/ui.h"

class AppServices;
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
  // A swipe acts the frame the finger has moved far enough, not at its lift.
  bool swipeOnMove = false;
  // A short vibration on a crash, a shield's break and a chest's opening.
  bool haptics = false;
  // Runs slower, with a longer lane glide; such runs are kept apart from the best score.
  bool assist = false;
  int textSize = 100;  // percent: 100, 125 or 150
  KeyBindings keys;
  int movesMade = 0;  // kept with the settings, not shown on the panel
  // What an absent reduced-motion key gives: the platform's preference (a browser's
  // prefers-reduced-motion), off where there is none.
  bool reducedMotionByDefault = false;
  // What an absent haptics key gives: on where the device can vibrate.
  bool hapticsByDefault = false;

  // The settings the process plays with: loaded with the profile, changed by the settings panel.
  static GameSettings current;

  // Reads every key, a value out of range coming back into it.
  void load(const PreferenceStore& store, bool platformPrefersReducedMotion, bool platformVibrates);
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
// title, the panel's operation that flips it, what else changes when it does, and the words its
// button shows for off and on.
struct SwitchSetting {
  std::string_view key;
  bool GameSettings::*on;
  const char* field;
  const char* name;
  const char* title;
  const char* toggle;
  void (*toggled)(GameSettings& settings) = nullptr;
  const char* offWord = "Off";
  const char* onWord = "On";
};

// A choice of a few values on the panel: its key, its field, the values in order (the first the
// default), its row's name ("<name>Title", "<name>Button"), its title and the panel's operation
// that steps to the next value (after the last, the first). Its button shows the value in percent.
struct ChoiceSetting {
  std::string_view key;
  int GameSettings::*value;
  const char* field;
  std::span<const int> values;
  const char* name;
  const char* title;
  const char* next;
};

// A key binding on the panel: its key, the keyboard's action, its row's name ("<name>Title",
// "<name>Button"), its title and the panel's operation that waits for the key to bind.
struct KeySetting {
  std::string_view key;
  KeyAction action;
  const char* name;
  const char* title;
  const char* choose;
};

// The settings' keys, as their tables have them: the panel's rows and the moves made.
std::span<const VolumeSetting> volumeSettings();
std::span<const SwitchSetting> switchSettings();
std::span<const ChoiceSetting> choiceSettings();
std::span<const KeySetting> keySettings();
inline constexpr std::string_view kMovesMadeKey = "Settings/MovesMade";

// Loads the settings from the runtime's profile, with the platform's preferences of the front end
// attached, and gives the sound device their volume.
void loadSettings(Runtime& rt);
// A short vibration, where the device has one and the player has haptics on.
void hapticPulse(AppServices* platform);

// The settings panel's buttons, an operation for each step and switch of the tables; its labels
// show the values.
class SettingsPanel : public Component {
 public:
  COMPONENT(SettingsPanel)
  std::span<const Operation> operations() const override;
  void snapshot(FieldWriter& out) const override;
  void start() override { show(); }
  void update() override;
  // A panel that goes while it waits for a key gives the keys back to the game.
  void onDestroy() override { stopChoosing(); }

  void Open();
  void Close();
  void NextPage() { turnTo(page_ + 1); }
  void PreviousPage() { turnTo(page_ - 1); }
  void stepVolume(const VolumeSetting& setting, int direction);
  void toggle(const SwitchSetting& setting);
  void NextLanguage();
  void stepChoice(const ChoiceSetting& setting);
  // The row's button asks for a key; the next key pressed is bound to its action (one that takes
  // no binding, Escape say, leaves the binding as it was).
  void chooseKey(const KeySetting& setting);

  GameObject* panel = nullptr;
  // The rows' pages, one shown at a time, and the buttons that step between them.
  std::vector<GameObject*> pages;
  Button* previousPage = nullptr;
  Button* nextPage = nullptr;
  // The value labels, in the tables' order.
  std::vector<Label*> volumeTexts;
  std::vector<Label*> switchTexts;
  std::vector<Label*> choiceTexts;
  std::vector<Label*> keyTexts;
  Label* languageText = nullptr;

 private:
  void changed();
  void show();
  void turnTo(int page);
  void stopChoosing();
  int page_ = 0;
  const KeySetting* choosing_ = nullptr;
};
