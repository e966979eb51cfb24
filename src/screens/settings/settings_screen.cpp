// The settings panel: volumes on the left, switches on the right.
#include "screens/settings/settings_screen.h"

#include <algorithm>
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
// ending at one right edge. Rows are kRowStep apart about a middle line, the title above them and
// Close, between the page steps, below.
constexpr int kColumnRows = 3, kPageRows = 2 * kColumnRows;
constexpr float kRowStep = 58;
constexpr float kSidewaysMiddle = 4, kUprightMiddle = 20;
// Sideways, how far right of the left column a row of the right column stands.
constexpr float kColumnStep = 320;

// The y of row `i` of `rows` stacked about `middle`, the first on top.
float rowY(float middle, int i, int rows) { return middle + kRowStep * (static_cast<float>(rows - 1) / 2 - static_cast<float>(i)); }

// Where row `i` of a page stands: its column's offset sideways, and its y each way.
struct RowAt {
  float dx, y, u;
};
RowAt rowAt(int i) {
  int column = i / kColumnRows;
  return {kColumnStep * static_cast<float>(column), rowY(kSidewaysMiddle, i % kColumnRows, kColumnRows), rowY(kUprightMiddle, i, kPageRows)};
}

// A row's name, read down its column's left edge.
void rowTitle(Label& title) {
  title.fontSize = 18;
  title.across = 0;
}

// A volume row, in the left column: its name, a step down, the value and a step up.
Label* volumeRow(World& world, GameObject& page, SettingsPanel& settings, const VolumeSetting& v, RowAt at) {
  std::string name = v.name;
  float y = at.y, u = at.u;
  rowTitle(addLabel(world, (name + "Title").c_str(), v.title, {centred(-215, y, 140, 40), centred(-90, u, 130, 40)}, &page));
  addButton(world, (name + "DownButton").c_str(), "-", settings, v.down, {centred(-120, y, 48, 48), centred(15, u, 48, 48)}, &page);
  Label& value = addLabel(world, (name + "Text").c_str(), "", {centred(-68, y, 56, 40), centred(70, u, 56, 40)}, &page);
  value.fontSize = 18;
  addButton(world, (name + "UpButton").c_str(), "+", settings, v.up, {centred(-16, y, 48, 48), centred(125, u, 48, 48)}, &page);
  return &value;
}

// A row of one button: its name ("<name>Title", "<name>Button"), its title and the button that
// shows the value in words and changes it.
Label* buttonRow(World& world, GameObject& page, Component& target, const char* rowName, const char* title, const char* operation,
                 RowAt at) {
  std::string name = rowName;
  float x = at.dx - kColumnStep;
  rowTitle(addLabel(world, (name + "Title").c_str(), title, {centred(x + 95, at.y, 130, 40), centred(-85, at.u, 140, 40)}, &page));
  GameObject& button =
      addButton(world, (name + "Button").c_str(), "", target, operation, {centred(x + 230, at.y, 130, 48), centred(85, at.u, 150, 48)}, &page);
  return button.get<Label>();
}

}  // namespace

Button& addSettingsPanel(World& world, GameObject* openParent, UiPlace openAt, NameEntry* names) {
  std::span<const VolumeSetting> volumes = volumeSettings();
  std::span<const SwitchSetting> switches = switchSettings();
  const bool withName = names && Leaderboard::on();
  const float titleY = rowY(kSidewaysMiddle, 0, kColumnRows) + 56, titleU = rowY(kUprightMiddle, 0, kPageRows) + 47;
  const float closeY = rowY(kSidewaysMiddle, kColumnRows - 1, kColumnRows) - 58, closeU = rowY(kUprightMiddle, kPageRows - 1, kPageRows) - 65;
  const UiPlace place{centred(0, 0, 640, titleY - closeY + 70), centred(0, 0, 344, titleU - closeU + 78)};

  GameObject& holder = world.create("Settings");
  SettingsPanel& settings = holder.add<SettingsPanel>();
  // Made before the panel, so the open panel lies over it.
  addButton(world, "SettingsButton", "Settings", settings, "Open", openAt, openParent);
  GameObject& panel = addImage(world, "SettingsPanel", "panel", place);
  settings.panel = &panel;
  addLabel(world, "SettingsTitle", "Settings", {centred(0, titleY, 300, 36), centred(0, titleU, 300, 36)}, &panel).fontSize = 28;
  int row = 0;
  // The page the next row goes on, a new one every kPageRows rows.
  auto pageOf = [&]() -> GameObject& {
    if (row % kPageRows == 0) settings.pages.push_back(&world.create(("SettingsPage" + std::to_string(row / kPageRows + 1)).c_str(), &panel));
    return *settings.pages.back();
  };
  for (const VolumeSetting& v : volumes) {
    GameObject& page = pageOf();
    settings.volumeTexts.push_back(volumeRow(world, page, settings, v, rowAt(row++ % kPageRows)));
  }
  for (const SwitchSetting& w : switches) {
    GameObject& page = pageOf();
    settings.switchTexts.push_back(buttonRow(world, page, settings, w.name, w.title, w.toggle, rowAt(row++ % kPageRows)));
  }
  for (const ChoiceSetting& c : choiceSettings()) {
    GameObject& page = pageOf();
    settings.choiceTexts.push_back(buttonRow(world, page, settings, c.name, c.title, c.next, rowAt(row++ % kPageRows)));
  }
  for (const KeySetting& k : keySettings()) {
    GameObject& page = pageOf();
    settings.keyTexts.push_back(buttonRow(world, page, settings, k.name, k.title, k.choose, rowAt(row++ % kPageRows)));
  }
  if (withName) {
    GameObject& page = pageOf();
    names->settingsName = buttonRow(world, page, *names, "SettingsName", "Leaderboard", "Open", rowAt(row++ % kPageRows));
  }
  // The language, last; made showing it, so that opening the screen changes no label.
  GameObject& languagePage = pageOf();
  settings.languageText = buttonRow(world, languagePage, settings, "Language", "Language", "NextLanguage", rowAt(row++ % kPageRows));
  settings.languageText->setText(languageName(shownLanguage()));

  settings.previousPage = addButton(world, "SettingsPreviousButton", "<", settings, "PreviousPage",
                                    {centred(-150, closeY, 56, 48), centred(-120, closeU, 56, 52)}, &panel).get<Button>();
  GameObject& close =
      addButton(world, "SettingsCloseButton", "Close", settings, "Close", {centred(0, closeY, 120, 48), centred(0, closeU, 140, 52)}, &panel);
  settings.nextPage = addButton(world, "SettingsNextButton", ">", settings, "NextPage",
                                {centred(150, closeY, 56, 48), centred(120, closeU, 56, 52)}, &panel).get<Button>();
  panel.setActive(false);
  return *close.get<Button>();
}
