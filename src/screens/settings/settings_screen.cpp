// The settings panel: volumes on the left, switches on the right.
#include "screens/settings/settings_screen.h"

#include <span>
#include <string>

#include "core/wording.h"
#include "platform/world.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/leaderboard/NameEntry.h"
#include "screens/screen_parts.h"
#include "screens/settings/Settings.h"

namespace {
// The rows come in pages of six: sideways three in each of two columns (the volumes first, in the
// left one), upright six one above the other, the names down one left edge and the controls
// ending at one right edge. Rows are kRowStep apart about a middle line (from the middle of the
// panel below its band), the page steps below them.
constexpr int kColumnRows = 3, kPageRows = 2 * kColumnRows;
constexpr float kRowStep = 56, kUprightRowStep = 58;
constexpr float kSidewaysMiddle = 24, kUprightMiddle = 30;
constexpr float kStepsY = -88, kUprightStepsY = -190;
// Sideways, how far right of the left column a row of the right column stands.
constexpr float kColumnStep = 320;

// The y of row `i` of `rows` stacked `step` apart about `middle`, the first on top.
float rowY(float middle, float step, int i, int rows) { return middle + step * (static_cast<float>(rows - 1) / 2 - static_cast<float>(i)); }

// Where row `i` of a page stands: its column's offset sideways, and its y each way.
struct RowAt {
  float dx, y, u;
};
RowAt rowAt(int i) {
  int column = i / kColumnRows;
  return {kColumnStep * static_cast<float>(column), rowY(kSidewaysMiddle, kRowStep, i % kColumnRows, kColumnRows),
          rowY(kUprightMiddle, kUprightRowStep, i, kPageRows)};
}

// A row's name, read down its column's left edge.
void rowTitle(Label& title) {
  title.fontSize = 18;
  title.across = 0;
}

// A volume row, in the left column: its name, a step down, the value and a step up.
Label* volumeRow(World& world, const Panel& panel, GameObject& page, SettingsPanel& settings, const VolumeSetting& v, RowAt at) {
  std::string name = v.name;
  float y = at.y, u = at.u;
  auto in = [&](float x, float ux, Vec2 size) { return inPanel(panel, {x, y}, {ux, u}, size, size); };
  rowTitle(addLabel(world, (name + "Title").c_str(), v.title, inPanel(panel, {-235, y}, {-90, u}, {140, 40}, {130, 40}), &page));
  addButton(world, (name + "DownButton").c_str(), "-", settings, v.down, in(-130, 15, {48, 48}), &page);
  Label& value = addLabel(world, (name + "Text").c_str(), "", in(-78, 70, {56, 40}), &page);
  value.fontSize = 18;
  addButton(world, (name + "UpButton").c_str(), "+", settings, v.up, in(-26, 125, {48, 48}), &page);
  return &value;
}

// A row of one button: its name ("<name>Title", "<name>Button"), its title and the button that
// shows the value in words and changes it.
Label* buttonRow(World& world, const Panel& panel, GameObject& page, Component& target, const char* rowName, const char* title,
                 const char* operation, RowAt at) {
  std::string name = rowName;
  float x = at.dx - kColumnStep;
  rowTitle(addLabel(world, (name + "Title").c_str(), title, inPanel(panel, {x + 85, at.y}, {-85, at.u}, {150, 40}, {140, 40}), &page));
  GameObject& button = addButton(world, (name + "Button").c_str(), "", target, operation,
                                 inPanel(panel, {x + 240, at.y}, {85, at.u}, {130, 48}, {150, 48}), &page);
  return button.get<Label>();
}
}  // namespace

Button& addSettingsPanel(World& world, GameObject* openParent, UiPlace openAt, IconAt iconAt, NameEntry* names) {
  std::span<const VolumeSetting> volumes = volumeSettings();
  std::span<const SwitchSetting> switches = switchSettings();
  const bool withName = names && Leaderboard::on();

  GameObject& holder = world.create("Settings");
  SettingsPanel& settings = holder.add<SettingsPanel>();
  // Made before the panel, so the open panel lies over it.
  addIconButton(world, "SettingsButton", "Settings", "icon-settings", settings, "Open", openAt, openParent, iconAt);
  Panel panel = addPanel(world, "SettingsPanel", "SettingsTitle", "Settings");
  settings.panel = &panel.root;
  int row = 0;
  // The page the next row goes on, a new one every kPageRows rows.
  auto pageOf = [&]() -> GameObject& {
    if (row % kPageRows == 0) {
      settings.pages.push_back(&world.create(("SettingsPage" + std::to_string(row / kPageRows + 1)).c_str(), &panel.root));
    }
    return *settings.pages.back();
  };
  for (const VolumeSetting& v : volumes) {
    GameObject& page = pageOf();
    settings.volumeTexts.push_back(volumeRow(world, panel, page, settings, v, rowAt(row++ % kPageRows)));
  }
  for (const SwitchSetting& w : switches) {
    GameObject& page = pageOf();
    settings.switchTexts.push_back(buttonRow(world, panel, page, settings, w.name, w.title, w.toggle, rowAt(row++ % kPageRows)));
  }
  for (const ChoiceSetting& c : choiceSettings()) {
    GameObject& page = pageOf();
    settings.choiceTexts.push_back(buttonRow(world, panel, page, settings, c.name, c.title, c.next, rowAt(row++ % kPageRows)));
  }
  for (const KeySetting& k : keySettings()) {
    GameObject& page = pageOf();
    settings.keyTexts.push_back(buttonRow(world, panel, page, settings, k.name, k.title, k.choose, rowAt(row++ % kPageRows)));
  }
  if (withName) {
    GameObject& page = pageOf();
    names->settingsName = buttonRow(world, panel, page, *names, "SettingsName", "Leaderboard", "Open", rowAt(row++ % kPageRows));
  }
  // The language, last; made showing it, so that opening the screen changes no label.
  GameObject& languagePage = pageOf();
  settings.languageText = buttonRow(world, panel, languagePage, settings, "Language", "Language", "NextLanguage", rowAt(row++ % kPageRows));
  settings.languageText->setText(languageName(shownLanguage()));

  settings.previousPage = addIconButton(world, "SettingsPreviousButton", "", "icon-left", settings, "PreviousPage",
                                        inPanel(panel, {-40, kStepsY}, {-40, kUprightStepsY}, {64, 48}, {64, 52}), &panel.root)
                              .get<Button>();
  settings.nextPage = addIconButton(world, "SettingsNextButton", "", "icon-right", settings, "NextPage",
                                    inPanel(panel, {40, kStepsY}, {40, kUprightStepsY}, {64, 48}, {64, 52}), &panel.root)
                          .get<Button>();
  Button& close = addCloseButton(world, panel, "SettingsCloseButton", settings, "Close");
  panel.root.setActive(false);
  return close;
}
