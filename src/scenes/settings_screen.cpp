// The settings panel: volumes on the left, switches on the right.
#include "scenes/settings_screen.h"

#include "scenes/screen_parts.h"
#include "screens/Settings.h"

namespace {
const UiRect kPanel{{0.5f, 0.5f}, {0, 0}, {1180, 560}};
constexpr float kRowY[] = {110, 10, -90};

UiRect at(float x, float y, float w, float h) { return UiRect{{0.5f, 0.5f}, {x, y}, {w, h}}; }

// A volume row: its name, a step down, the value and a step up.
Label* volumeRow(Runtime& rt, GameObject& panel, SettingsPanel& settings, const char* name, const char* title,
                 const char* down, const char* up, float y) {
  addLabel(rt, (std::string(name) + "Title").c_str(), title, at(-400, y, 300, 60), &panel);
  addButton(rt, (std::string(name) + "DownButton").c_str(), "-", settings, down, at(-200, y, 84, 84), &panel);
  Label& value = addLabel(rt, (std::string(name) + "Text").c_str(), "", at(-90, y, 120, 60), &panel);
  addButton(rt, (std::string(name) + "UpButton").c_str(), "+", settings, up, at(20, y, 84, 84), &panel);
  return &value;
}

// A switch row: its name and a button that shows and flips the value.
Label* switchRow(Runtime& rt, GameObject& panel, SettingsPanel& settings, const char* name, const char* title,
                 const char* operation, float y) {
  addLabel(rt, (std::string(name) + "Title").c_str(), title, at(250, y, 320, 60), &panel);
  GameObject& button = addButton(rt, (std::string(name) + "Button").c_str(), "", settings, operation, at(470, y, 150, 84), &panel);
  return button.get<Label>();
}
}  // namespace

Button& addSettingsPanel(Runtime& rt, GameObject* openParent, UiRect openAt) {
  GameObject& holder = rt.create("Settings");
  SettingsPanel& settings = holder.add<SettingsPanel>();
  // Made before the panel, so the open panel lies over it.
  addButton(rt, "SettingsButton", "Settings", settings, "Open", openAt, openParent);
  GameObject& panel = addImage(rt, "SettingsPanel", "panel", kPanel);
  settings.panel = &panel;
  addLabel(rt, "SettingsTitle", "Settings", at(0, 210, 600, 70), &panel).fontSize = 52;
  settings.masterText = volumeRow(rt, panel, settings, "MasterVolume", "Master volume", "MasterDown", "MasterUp", kRowY[0]);
  settings.musicText = volumeRow(rt, panel, settings, "MusicVolume", "Music", "MusicDown", "MusicUp", kRowY[1]);
  settings.effectsText = volumeRow(rt, panel, settings, "EffectsVolume", "Effects", "EffectsDown", "EffectsUp", kRowY[2]);
  settings.muteText = switchRow(rt, panel, settings, "Mute", "Mute", "ToggleMute", kRowY[0]);
  settings.reducedMotionText = switchRow(rt, panel, settings, "ReducedMotion", "Reduced motion", "ToggleReducedMotion", kRowY[1]);
  settings.controlsHintText = switchRow(rt, panel, settings, "ControlsHint", "Controls hint", "ToggleControlsHint", kRowY[2]);
  GameObject& close = addButton(rt, "SettingsCloseButton", "Close", settings, "Close", at(0, -205, 220, 84), &panel);
  panel.setActive(false);
  return *close.get<Button>();
}
