// The settings panel: volumes on the left, switches on the right.
#include "screens/settings/settings_screen.h"

#include <algorithm>
#include <span>
#include <string>

#include "platform/world.h"
#include "screens/screen_parts.h"
#include "screens/settings/Settings.h"

namespace {
// Sideways the volumes stand on the left and the switches on the right; upright every row stands
// one above the other, the names down one left edge and the controls ending at one right edge.
// Rows are kRowStep apart about the middle of the panel below its band.
constexpr float kRowStep = 58;

// The y of row `i` of `rows` stacked about the middle, the first on top.
float rowY(int i, int rows) { return kRowStep * (static_cast<float>(rows - 1) / 2 - static_cast<float>(i)); }

// A row's name, read down its column's left edge.
void rowTitle(Label& title) {
  title.fontSize = 18;
  title.across = 0;
}

// A volume row: its name, a step down, the value and a step up.
Label* volumeRow(World& world, const Panel& panel, SettingsPanel& settings, const VolumeSetting& v, float y, float u) {
  std::string name = v.name;
  auto at = [&](float x, float ux, Vec2 size) { return inPanel(panel, {x, y}, {ux, u}, size, size); };
  rowTitle(addLabel(world, (name + "Title").c_str(), v.title, {inPanel(panel, {-235, y}, {-90, u}, {140, 40}, {130, 40})}, &panel.root));
  addButton(world, (name + "DownButton").c_str(), "-", settings, v.down, at(-130, 15, {48, 48}), &panel.root);
  Label& value = addLabel(world, (name + "Text").c_str(), "", at(-78, 70, {56, 40}), &panel.root);
  value.fontSize = 18;
  addButton(world, (name + "UpButton").c_str(), "+", settings, v.up, at(-26, 125, {48, 48}), &panel.root);
  return &value;
}

// A switch row: its name and a button that shows and flips the value.
Label* switchRow(World& world, const Panel& panel, SettingsPanel& settings, const SwitchSetting& w, float y, float u) {
  std::string name = w.name;
  rowTitle(addLabel(world, (name + "Title").c_str(), w.title, inPanel(panel, {100, y}, {-60, u}, {170, 40}, {190, 40}), &panel.root));
  GameObject& button =
      addButton(world, (name + "Button").c_str(), "", settings, w.toggle, inPanel(panel, {250, y}, {104, u}, {90, 48}, {90, 48}), &panel.root);
  return button.get<Label>();
}
}  // namespace

Button& addSettingsPanel(World& world, GameObject* openParent, UiPlace openAt, IconAt iconAt) {
  std::span<const VolumeSetting> volumes = volumeSettings();
  std::span<const SwitchSetting> switches = switchSettings();
  const int columnRows = static_cast<int>(std::max(volumes.size(), switches.size()));
  const int uprightRows = static_cast<int>(volumes.size() + switches.size());

  GameObject& holder = world.create("Settings");
  SettingsPanel& settings = holder.add<SettingsPanel>();
  // Made before the panel, so the open panel lies over it.
  addIconButton(world, "SettingsButton", "Settings", "icon-settings", settings, "Open", openAt, openParent, iconAt);
  Panel panel = addPanel(world, "SettingsPanel", "SettingsTitle", "Settings");
  settings.panel = &panel.root;
  int row = 0;
  for (size_t i = 0; i < volumes.size(); ++i, ++row) {
    settings.volumeTexts.push_back(volumeRow(world, panel, settings, volumes[i], rowY(static_cast<int>(i), columnRows), rowY(row, uprightRows)));
  }
  for (size_t i = 0; i < switches.size(); ++i, ++row) {
    settings.switchTexts.push_back(switchRow(world, panel, settings, switches[i], rowY(static_cast<int>(i), columnRows), rowY(row, uprightRows)));
  }
  Button& close = addCloseButton(world, panel, "SettingsCloseButton", settings, "Close");
  panel.root.setActive(false);
  return close;
}
