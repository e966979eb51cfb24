// Settings: their keys, defaults and bounds, and the panel's steps.
#include "screens/Settings.h"

#include <algorithm>
#include <cstdio>

#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"

// Keeps the settings the process plays with in one shared object and carries them between the
// profile, the sound device and the panel's labels. loadSettings fills that object from the
// runtime's store and hands its volume to the sound device. The panel's volume and toggle steps
// then edit the same object in place and finish in changed(), which saves, sends the volume on and
// redraws the labels. Loading has to come before saving, because it also sets the reduced-motion
// default that a save compares against.
GameSettings GameSettings::current;

namespace {
// Clamps on reading, so a stored 250 loads as 100 and a stored -5 as 0. The profile keeps the odd
// number until the next save, which sees the difference and writes the clamped one.
int percent(const PreferenceStore& store, std::string_view key, int fallback) {
  return std::clamp(store.getInt(key, fallback), 0, 100);
}
bool flag(const PreferenceStore& store, std::string_view key, bool fallback) { return store.getInt(key, fallback ? 1 : 0) != 0; }

// Writes only a value that differs from what the profile holds (or its default, when absent).
void keep(PreferenceStore& store, std::string_view key, int value, int fallback) {
  // The fallback must be the one load() uses: an absent key then stays absent while its setting is
  // at the default. Going back to the default after a stored 90 does write 100.
  if (store.getInt(key, fallback) != value) store.setInt(key, value);
}

void showPercent(Label* label, int value) {
  // Room for "100%" and its terminator; a longer text would be cut short by snprintf.
  char text[8];
  std::snprintf(text, sizeof text, "%d%%", value);
  label->setText(text);
}
void showFlag(Label* label, bool on) {
  label->setText(on ? "On" : "Off");
  if (auto* button = label->gameObject().get<Button>()) button->switchedOn = on;
}
}  // namespace

void GameSettings::load(const PreferenceStore& store, bool platformPrefersReducedMotion) {
  // A fresh object supplies the defaults, so loading a second profile never falls back on values
  // left from the first.
  GameSettings defaults;
  reducedMotionByDefault = platformPrefersReducedMotion;
  masterVolume = percent(store, SettingsKeys::MasterVolume, defaults.masterVolume);
  musicVolume = percent(store, SettingsKeys::MusicVolume, defaults.musicVolume);
  effectsVolume = percent(store, SettingsKeys::EffectsVolume, defaults.effectsVolume);
  muted = flag(store, SettingsKeys::Mute, defaults.muted);
  reducedMotion = flag(store, SettingsKeys::ReducedMotion, reducedMotionByDefault);
  controlsHint = flag(store, SettingsKeys::ControlsHint, defaults.controlsHint);
  // The mask drops bits that are no move: a stored 19 becomes 3, Jump and Roll. A stray bit would
  // keep movesMade from ever equalling kAllMoves, and the hint would not go away.
  movesMade = store.getInt(SettingsKeys::MovesMade, 0) & kAllMoves;
}

void GameSettings::save(PreferenceStore& store) const {
  GameSettings d;
  keep(store, SettingsKeys::MasterVolume, masterVolume, d.masterVolume);
  keep(store, SettingsKeys::MusicVolume, musicVolume, d.musicVolume);
  keep(store, SettingsKeys::EffectsVolume, effectsVolume, d.effectsVolume);
  keep(store, SettingsKeys::Mute, muted, d.muted);
  // Compared with the platform's preference instead of a constant: where that is on and no key
  // exists, leaving the setting on writes nothing, while turning it off stores 0, which wins at
  // the next load.
  keep(store, SettingsKeys::ReducedMotion, reducedMotion, reducedMotionByDefault);
  keep(store, SettingsKeys::ControlsHint, controlsHint, d.controlsHint);
  keep(store, SettingsKeys::MovesMade, movesMade, d.movesMade);
}

SoundVolume GameSettings::volume() const {
  return {masterVolume / 100.0f, musicVolume / 100.0f, effectsVolume / 100.0f, muted};
}

void loadSettings(Runtime& rt) {
  const AppServices* platform = rt.appServices();
  GameSettings::current.load(rt.store(), platform && platform->prefersReducedMotion());
  rt.setSoundVolume(GameSettings::current.volume());
}

std::span<const Operation> SettingsPanel::operations() const {
  using P = SettingsPanel;
  // Static because the returned span only points at the array, which must outlive the call.
  static constexpr Operation ops[] = {OPERATION(P, Open),
                                      OPERATION(P, Close),
                                      OPERATION(P, MasterDown),
                                      OPERATION(P, MasterUp),
                                      OPERATION(P, MusicDown),
                                      OPERATION(P, MusicUp),
                                      OPERATION(P, EffectsDown),
                                      OPERATION(P, EffectsUp),
                                      OPERATION(P, ToggleMute),
                                      OPERATION(P, ToggleReducedMotion),
                                      OPERATION(P, ToggleControlsHint)};
  return ops;
}

void SettingsPanel::snapshot(FieldWriter& out) const {
  const GameSettings& s = GameSettings::current;
  out.field("masterVolume", s.masterVolume);
  out.field("musicVolume", s.musicVolume);
  out.field("effectsVolume", s.effectsVolume);
  out.field("muted", s.muted);
  out.field("reducedMotion", s.reducedMotion);
  out.field("controlsHint", s.controlsHint);
}

void SettingsPanel::Open() {
  show();
  panel->setActive(true);
}

void SettingsPanel::Close() { panel->setActive(false); }

void SettingsPanel::ToggleControlsHint() {
  GameSettings& s = GameSettings::current;
  s.controlsHint = !s.controlsHint;
  // Cleared before changed(), so the same save stores it; with all 15 bits still set, hintShown()
  // would stay false.
  if (s.controlsHint) s.movesMade = 0;
  changed();
}

// The reference points into GameSettings::current, so changed() already saves the new value. A
// step stops at the ends: 95 goes up to 100, and the next step down gives 90.
void SettingsPanel::stepVolume(int& value, int direction) {
  value = std::clamp(value + direction * GameSettings::kVolumeStep, 0, 100);
  changed();
}

void SettingsPanel::toggle(bool& value) {
  value = !value;
  changed();
}

void SettingsPanel::changed() {
  GameSettings::current.save(profile());
  setSoundVolume(GameSettings::current.volume());
  show();
}

void SettingsPanel::show() {
  const GameSettings& s = GameSettings::current;
  showPercent(masterText, s.masterVolume);
  showPercent(musicText, s.musicVolume);
  showPercent(effectsText, s.effectsVolume);
  showFlag(muteText, s.muted);
  showFlag(reducedMotionText, s.reducedMotion);
  showFlag(controlsHintText, s.controlsHint);
}
