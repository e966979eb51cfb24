// The settings panel: volumes on the left, switches on the right.
#include "screens/settings/settings_screen.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/wording.h"
#include "platform/world.h"
#include "screens/screen_parts.h"
#include "screens/settings/Settings.h"

namespace {
// Sideways the volumes stand on the left and the switches on the right; upright every row stands
// one above the other, the names down one left edge and the controls ending at one right edge.
// Rows are a step apart about a middle line, the title above them and Close below; upright the
// rows stand closer and lower, so that the tall column stays out of the page's corner.
constexpr float kRowStep = 58, kUprightStep = 56;
constexpr float kSidewaysMiddle = 4, kUprightMiddle = -4;

// The y of row `i` of `rows` stacked `step` apart about `middle`, the first on top.
float rowY(float middle, float step, int i, int rows) { return middle + step * (static_cast<float>(rows - 1) / 2 - static_cast<float>(i)); }
float sidewaysY(int i, int rows) { return rowY(kSidewaysMiddle, kRowStep, i, rows); }
float uprightY(int i, int rows) { return rowY(kUprightMiddle, kUprightStep, i, rows); }

// A row's name, read down its column's left edge.
void rowTitle(Label& title) {
  title.fontSize = 18;
  title.across = 0;
}

// A volume row: its name, a step down, the value and a step up.
Label* volumeRow(World& world, GameObject& panel, SettingsPanel& settings, const VolumeSetting& v, float y, float u) {
  std::string name = v.name;
  rowTitle(addLabel(world, (name + "Title").c_str(), v.title, {centred(-215, y, 140, 40), centred(-90, u, 130, 40)}, &panel));
  addButton(world, (name + "DownButton").c_str(), "-", settings, v.down, {centred(-120, y, 48, 48), centred(15, u, 48, 48)}, &panel);
  Label& value = addLabel(world, (name + "Text").c_str(), "", {centred(-68, y, 56, 40), centred(70, u, 56, 40)}, &panel);
  value.fontSize = 18;
  addButton(world, (name + "UpButton").c_str(), "+", settings, v.up, {centred(-16, y, 48, 48), centred(125, u, 48, 48)}, &panel);
  return &value;
}

// A switch row: its name and a button that shows and flips the value.
Label* switchRow(World& world, GameObject& panel, SettingsPanel& settings, const SwitchSetting& w, float y, float u) {
  std::string name = w.name;
  rowTitle(addLabel(world, (name + "Title").c_str(), w.title, {centred(115, y, 150, 40), centred(-60, u, 190, 40)}, &panel));
  GameObject& button = addButton(world, (name + "Button").c_str(), "", settings, w.toggle, {centred(250, y, 90, 48), centred(104, u, 90, 48)}, &panel);
  return button.get<Label>();
}
// The language row: its name and a button that shows the language and moves to the next; made
// showing it, so that opening the screen changes no label.
Label* languageRow(World& world, GameObject& panel, SettingsPanel& settings, float y, float u) {
  rowTitle(addLabel(world, "LanguageTitle", "Language", {centred(-215, y, 140, 40), centred(-90, u, 130, 40)}, &panel));
  GameObject& button =
      addButton(world, "LanguageButton", languageName(shownLanguage()).c_str(), settings, "NextLanguage", {centred(-68, y, 152, 48), centred(70, u, 158, 48)}, &panel);
  return button.get<Label>();
}
}  // namespace

Button& addSettingsPanel(World& world, GameObject* openParent, UiPlace openAt) {
  std::span<const VolumeSetting> volumes = volumeSettings();
  std::span<const SwitchSetting> switches = switchSettings();
  // The language row stands below the volumes.
  const int columnRows = static_cast<int>(std::max(volumes.size() + 1, switches.size()));
  const int uprightRows = static_cast<int>(volumes.size() + 1 + switches.size());
  const float titleY = sidewaysY(0, columnRows) + 56, titleU = uprightY(0, uprightRows) + 47;
  const float closeY = sidewaysY(columnRows - 1, columnRows) - 58, closeU = uprightY(uprightRows - 1, uprightRows) - 65;
  // Upright the face reaches 28 above the title and 50 below Close.
  const float top = titleU + 28, bottom = closeU - 50;
  const UiPlace place{centred(0, 0, 600, titleY - closeY + 70), centred(0, (top + bottom) / 2, 344, top - bottom)};

  GameObject& holder = world.create("Settings");
  SettingsPanel& settings = holder.add<SettingsPanel>();
  // Made before the panel, so the open panel lies over it.
  addButton(world, "SettingsButton", "Settings", settings, "Open", openAt, openParent);
  GameObject& panel = addImage(world, "SettingsPanel", "panel", place);
  settings.panel = &panel;
  addLabel(world, "SettingsTitle", "Settings", {centred(0, titleY, 300, 36), centred(0, titleU, 300, 36)}, &panel).fontSize = 28;
  int row = 0;
  for (size_t i = 0; i < volumes.size(); ++i, ++row) {
    settings.volumeTexts.push_back(volumeRow(world, panel, settings, volumes[i], sidewaysY(static_cast<int>(i), columnRows),
                                             uprightY(row, uprightRows)));
  }
  settings.languageText = languageRow(world, panel, settings, sidewaysY(static_cast<int>(volumes.size()), columnRows),
                                      uprightY(row++, uprightRows));
  for (size_t i = 0; i < switches.size(); ++i, ++row) {
    settings.switchTexts.push_back(switchRow(world, panel, settings, switches[i], sidewaysY(static_cast<int>(i), columnRows),
                                             uprightY(row, uprightRows)));
  }
  GameObject& close =
      addButton(world, "SettingsCloseButton", "Close", settings, "Close", {centred(0, closeY, 120, 48), centred(0, closeU, 140, 52)}, &panel);
  panel.setActive(false);
  return *close.get<Button>();
}
