// The settings panel: volumes on the left, switches on the right.
#include "screens/settings/settings_screen.h"

#include "platform/world.h"
#include "screens/screen_parts.h"
#include "screens/settings/Settings.h"

namespace {
// Sideways the volumes stand on the left and the switches on the right; upright all six rows
// stand one above the other, the names down one left edge and the controls ending at one right edge.
const UiPlace kPanel{centred(0, 0, 600, 300), centred(0, 0, 344, 480)};
constexpr float kSidewaysRowY[] = {62, 4, -54};
constexpr float kUprightRowY[] = {165, 107, 49, -9, -67, -125};

// A row's name, read down its column's left edge.
void rowTitle(Label& title) {
  title.fontSize = 18;
  title.across = 0;
}

// A volume row: its name, a step down, the value and a step up.
Label* volumeRow(World& world, GameObject& panel, SettingsPanel& settings, const char* name, const char* title,
                 const char* down, const char* up, int row) {
  float y = kSidewaysRowY[row], u = kUprightRowY[row];
  rowTitle(addLabel(world, (std::string(name) + "Title").c_str(), title, {centred(-215, y, 140, 40), centred(-90, u, 130, 40)}, &panel));
  addButton(world, (std::string(name) + "DownButton").c_str(), "-", settings, down, {centred(-120, y, 48, 48), centred(15, u, 48, 48)}, &panel);
  Label& value = addLabel(world, (std::string(name) + "Text").c_str(), "", {centred(-68, y, 56, 40), centred(70, u, 56, 40)}, &panel);
  value.fontSize = 18;
  addButton(world, (std::string(name) + "UpButton").c_str(), "+", settings, up, {centred(-16, y, 48, 48), centred(125, u, 48, 48)}, &panel);
  return &value;
}

// A switch row: its name and a button that shows and flips the value.
Label* switchRow(World& world, GameObject& panel, SettingsPanel& settings, const char* name, const char* title,
                 const char* operation, int row) {
  float y = kSidewaysRowY[row], u = kUprightRowY[row + 3];
  rowTitle(addLabel(world, (std::string(name) + "Title").c_str(), title, {centred(115, y, 150, 40), centred(-60, u, 190, 40)}, &panel));
  GameObject& button = addButton(world, (std::string(name) + "Button").c_str(), "", settings, operation,
                                 {centred(250, y, 90, 48), centred(104, u, 90, 48)}, &panel);
  return button.get<Label>();
}
}  // namespace

Button& addSettingsPanel(World& world, GameObject* openParent, UiPlace openAt) {
  GameObject& holder = world.create("Settings");
  SettingsPanel& settings = holder.add<SettingsPanel>();
  // Made before the panel, so the open panel lies over it.
  addButton(world, "SettingsButton", "Settings", settings, "Open", openAt, openParent);
  GameObject& panel = addImage(world, "SettingsPanel", "panel", kPanel);
  settings.panel = &panel;
  addLabel(world, "SettingsTitle", "Settings", {centred(0, 118, 300, 36), centred(0, 212, 300, 36)}, &panel).fontSize = 28;
  settings.masterText = volumeRow(world, panel, settings, "MasterVolume", "Master volume", "MasterDown", "MasterUp", 0);
  settings.musicText = volumeRow(world, panel, settings, "MusicVolume", "Music", "MusicDown", "MusicUp", 1);
  settings.effectsText = volumeRow(world, panel, settings, "EffectsVolume", "Effects", "EffectsDown", "EffectsUp", 2);
  settings.muteText = switchRow(world, panel, settings, "Mute", "Mute", "ToggleMute", 0);
  settings.reducedMotionText = switchRow(world, panel, settings, "ReducedMotion", "Reduced motion", "ToggleReducedMotion", 1);
  settings.controlsHintText = switchRow(world, panel, settings, "ControlsHint", "Controls hint", "ToggleControlsHint", 2);
  GameObject& close = addButton(world, "SettingsCloseButton", "Close", settings, "Close", {centred(0, -112, 120, 48), centred(0, -190, 140, 52)}, &panel);
  panel.setActive(false);
  return *close.get<Button>();
}
