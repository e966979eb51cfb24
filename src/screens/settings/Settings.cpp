// Settings: their keys, defaults and bounds, and the panel's steps.
#include "screens/settings/Settings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"

GameSettings GameSettings::current;

namespace {
constexpr std::string_view kReducedMotionKey = "Settings/ReducedMotion";

// A field of GameSettings and its name, the name written once.
#define FIELD(name) &GameSettings::name, #name

constexpr VolumeSetting kVolumes[] = {
    {"Settings/MasterVolume", FIELD(masterVolume), "MasterVolume", "Master volume", "MasterDown", "MasterUp"},
    {"Settings/MusicVolume", FIELD(musicVolume), "MusicVolume", "Music", "MusicDown", "MusicUp"},
    {"Settings/EffectsVolume", FIELD(effectsVolume), "EffectsVolume", "Effects", "EffectsDown", "EffectsUp"},
};

// Turning the hint on shows it again from the start, as to a new player.
void hintFromTheStart(GameSettings& s) {
  if (s.controlsHint) s.movesMade = 0;
}

constexpr SwitchSetting kSwitches[] = {
    {"Settings/Mute", FIELD(muted), "Mute", "Mute", "ToggleMute"},
    {kReducedMotionKey, FIELD(reducedMotion), "ReducedMotion", "Reduced motion", "ToggleReducedMotion"},
    {"Settings/ControlsHint", FIELD(controlsHint), "ControlsHint", "Controls hint", "ToggleControlsHint", hintFromTheStart},
};
#undef FIELD

constexpr bool underThePrefix() {
  for (const VolumeSetting& v : kVolumes) {
    if (!ProfileKeys::under(ProfileKeys::SettingsPrefix, v.key)) return false;
  }
  for (const SwitchSetting& s : kSwitches) {
    if (!ProfileKeys::under(ProfileKeys::SettingsPrefix, s.key)) return false;
  }
  return ProfileKeys::under(ProfileKeys::SettingsPrefix, kMovesMadeKey);
}
static_assert(underThePrefix(), "every setting's key is under the settings' prefix");

int percent(const PreferenceStore& store, std::string_view key, int fallback) {
  return std::clamp(store.getInt(key, fallback), 0, 100);
}
bool flag(const PreferenceStore& store, std::string_view key, bool fallback) { return store.getInt(key, fallback ? 1 : 0) != 0; }

// Writes only a value that differs from what the profile holds (or its default, when absent).
void keep(PreferenceStore& store, std::string_view key, int value, int fallback) {
  if (store.getInt(key, fallback) != value) store.setInt(key, value);
}

void showPercent(Label* label, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%d%%", value);
  label->setText(text);
}
void showFlag(Label* label, bool on) {
  label->setText(on ? "On" : "Off");
  if (auto* button = label->gameObject().get<Button>()) button->switchedOn = on;
}

// The panel's operations, each reaching its row of a table by its place there.
template <size_t I>
void stepDown(Component& panel) {
  static_cast<SettingsPanel&>(panel).stepVolume(kVolumes[I], -1);
}
template <size_t I>
void stepUp(Component& panel) {
  static_cast<SettingsPanel&>(panel).stepVolume(kVolumes[I], 1);
}
template <size_t I>
void flip(Component& panel) {
  static_cast<SettingsPanel&>(panel).toggle(kSwitches[I]);
}

template <size_t... V, size_t... S>
constexpr auto operationsOf(std::index_sequence<V...>, std::index_sequence<S...>) {
  using Self = SettingsPanel;
  return std::array<Operation, 2 + 2 * sizeof...(V) + sizeof...(S)>{
      LANEDASH_OPERATION(Open), LANEDASH_OPERATION(Close),
      Operation{kVolumes[V].down, &stepDown<V>}..., Operation{kVolumes[V].up, &stepUp<V>}...,
      Operation{kSwitches[S].toggle, &flip<S>}...};
}
constexpr auto kOperations =
    operationsOf(std::make_index_sequence<std::size(kVolumes)>(), std::make_index_sequence<std::size(kSwitches)>());
}  // namespace

std::span<const VolumeSetting> volumeSettings() { return kVolumes; }
std::span<const SwitchSetting> switchSettings() { return kSwitches; }

namespace {
// The defaults, the platform's preference among them.
GameSettings defaultsOf(bool reducedMotionByDefault) {
  GameSettings d;
  d.reducedMotion = reducedMotionByDefault;
  return d;
}
}  // namespace

void GameSettings::load(const PreferenceStore& store, bool platformPrefersReducedMotion) {
  reducedMotionByDefault = platformPrefersReducedMotion;
  const GameSettings defaults = defaultsOf(reducedMotionByDefault);
  for (const VolumeSetting& v : kVolumes) this->*v.percent = percent(store, v.key, defaults.*v.percent);
  for (const SwitchSetting& s : kSwitches) this->*s.on = flag(store, s.key, defaults.*s.on);
  movesMade = store.getInt(kMovesMadeKey, 0) & kAllMoves;
}

void GameSettings::save(PreferenceStore& store) const {
  const GameSettings d = defaultsOf(reducedMotionByDefault);
  for (const VolumeSetting& v : kVolumes) keep(store, v.key, this->*v.percent, d.*v.percent);
  for (const SwitchSetting& s : kSwitches) keep(store, s.key, this->*s.on, d.*s.on);
  keep(store, kMovesMadeKey, movesMade, d.movesMade);
}

std::vector<std::pair<std::string_view, int>> GameSettings::platformChosen(const PreferenceStore& store) const {
  if (!reducedMotionByDefault || store.hasKey(kReducedMotionKey)) return {};
  return {{kReducedMotionKey, 1}};
}

SoundVolume GameSettings::volume() const {
  return {masterVolume / 100.0f, musicVolume / 100.0f, effectsVolume / 100.0f, muted};
}

void loadSettings(Runtime& rt) {
  const AppServices* platform = rt.appServices();
  GameSettings::current.load(rt.store(), platform && platform->prefersReducedMotion());
  rt.setSoundVolume(GameSettings::current.volume());
}

std::span<const Operation> SettingsPanel::operations() const { return kOperations; }

void SettingsPanel::snapshot(FieldWriter& out) const {
  const GameSettings& s = GameSettings::current;
  for (const VolumeSetting& v : kVolumes) out.field(v.field, s.*v.percent);
  for (const SwitchSetting& w : kSwitches) out.field(w.field, s.*w.on);
}

void SettingsPanel::Open() {
  show();
  panel->setActive(true);
}

void SettingsPanel::Close() { panel->setActive(false); }

void SettingsPanel::stepVolume(const VolumeSetting& setting, int direction) {
  int& value = GameSettings::current.*setting.percent;
  value = std::clamp(value + direction * GameSettings::kVolumeStep, 0, 100);
  changed();
}

void SettingsPanel::toggle(const SwitchSetting& setting) {
  GameSettings& s = GameSettings::current;
  s.*setting.on = !(s.*setting.on);
  if (setting.toggled) setting.toggled(s);
  changed();
}

void SettingsPanel::changed() {
  GameSettings::current.save(profile());
  setSoundVolume(GameSettings::current.volume());
  show();
}

void SettingsPanel::show() {
  const GameSettings& s = GameSettings::current;
  for (size_t i = 0; i < volumeTexts.size(); ++i) showPercent(volumeTexts[i], s.*kVolumes[i].percent);
  for (size_t i = 0; i < switchTexts.size(); ++i) showFlag(switchTexts[i], s.*kSwitches[i].on);
}
