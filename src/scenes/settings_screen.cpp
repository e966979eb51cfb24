// The settings panel: volumes on the left, switches on the right.
#include "scenes/settings_screen.h"

#include "platform/world.h"
#include "scenes/screen_parts.h"
#include "screens/Leaderboard.h"
#include "screens/NameEntry.h"
#include "screens/Settings.h"

namespace {
// Sideways the volumes stand on the left and the switches on the right; upright all six rows
// stand one above the other, the names down one left edge and the controls ending at one right edge.
const UiPlace kPanel{centred(0, 0, 600, 300), centred(0, 0, 344, 480)};
// With the leaderboard's name a seventh row upright, under the switches; sideways beside Close.
const UiPlace kPanelWithName{centred(0, 0, 600, 300), centred(0, -26, 344, 528)};
const UiPlace kClose{centred(0, -112, 120, 48), centred(0, -190, 140, 52)};
const UiPlace kCloseBesideName{centred(200, -112, 120, 48), centred(0, -245, 140, 52)};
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

// The leaderboard's name: its title and a button that shows the name and opens it for typing.
void nameRow(World& world, GameObject& panel, NameEntry& names) {
  GameObject& row = world.create("SettingsNameRow", &panel);
  rowTitle(addLabel(world, "SettingsNameTitle", "Leaderboard", {centred(-215, -112, 140, 40), centred(-90, -183, 130, 40)}, &row));
  names.settingsName =
      addButton(world, "SettingsNameButton", "", names, "Open", {centred(-70, -112, 150, 48), centred(70, -183, 150, 48)}, &row).get<Label>();
  row.setActive(Leaderboard::on());
}
}  // namespace

Button& addSettingsPanel(World& world, GameObject* openParent, UiPlace openAt, NameEntry* names) {
  bool withName = names && Leaderboard::on();
  GameObject& holder = world.create("Settings");
  SettingsPanel& settings = holder.add<SettingsPanel>();
  // Made before the panel, so the open panel lies over it.
  addButton(world, "SettingsButton", "Settings", settings, "Open", openAt, openParent);
  GameObject& panel = addImage(world, "SettingsPanel", "panel", withName ? kPanelWithName : kPanel);
  settings.panel = &panel;
  addLabel(world, "SettingsTitle", "Settings", {centred(0, 118, 300, 36), centred(0, 212, 300, 36)}, &panel).fontSize = 28;
  settings.masterText = volumeRow(world, panel, settings, "MasterVolume", "Master volume", "MasterDown", "MasterUp", 0);
  settings.musicText = volumeRow(world, panel, settings, "MusicVolume", "Music", "MusicDown", "MusicUp", 1);
  settings.effectsText = volumeRow(world, panel, settings, "EffectsVolume", "Effects", "EffectsDown", "EffectsUp", 2);
  settings.muteText = switchRow(world, panel, settings, "Mute", "Mute", "ToggleMute", 0);
  settings.reducedMotionText = switchRow(world, panel, settings, "ReducedMotion", "Reduced motion", "ToggleReducedMotion", 1);
  settings.controlsHintText = switchRow(world, panel, settings, "ControlsHint", "Controls hint", "ToggleControlsHint", 2);
  if (names) nameRow(world, panel, *names);
  GameObject& close = addButton(world, "SettingsCloseButton", "Close", settings, "Close", withName ? kCloseBesideName : kClose, &panel);
  panel.setActive(false);
  return *close.get<Button>();
}
