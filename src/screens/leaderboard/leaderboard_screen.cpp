// Sideways the board's top ten stand on the left and the rows around the player on the right;
// upright the rows around stand under the top ten. Each row is its rank, name and score, under a
// heading that says the scores are verified.
#include "screens/leaderboard/leaderboard_screen.h"

#include <string>

#include "platform/world.h"
#include "screens/PanelToggle.h"
#include "screens/leaderboard/LeaderboardPanel.h"
#include "screens/leaderboard/NameEntry.h"
#include "screens/screen_parts.h"

namespace {
constexpr Vec4 kVerified{0.55f, 0.95f, 0.6f, 1};
constexpr float kRowStep = 18, kUprightRowStep = 19;
// A row is its rank, its name and its score, side by side across a column 288 dp wide: the name's
// box holds sixteen of the widest letter at the smallest text.
constexpr float kRank = 26, kName = 207, kScore = 55;

// A label across [left, left + width] of a column at `left` sideways and `uprightLeft` upright.
UiPlace across(float left, float uprightLeft, float from, float width, float y, float uprightY, float height) {
  return {centred(left + from + width / 2, y, width, height), centred(uprightLeft + from + width / 2, uprightY, width, height)};
}

LeaderboardPanel::Row addRow(World& world, GameObject& panel, const std::string& name, Vec2 sideways, Vec2 upright, float i) {
  float y = sideways.y - kRowStep * i, uy = upright.y - kUprightRowStep * i;
  LeaderboardPanel::Row row;
  row.rank = &addLabel(world, (name + "Rank").c_str(), "", across(sideways.x, upright.x, 0, kRank, y, uy, kRowStep), &panel);
  row.name = &addLabel(world, (name + "Name").c_str(), "", across(sideways.x, upright.x, kRank, kName, y, uy, kRowStep), &panel);
  row.score = &addLabel(world, (name + "Score").c_str(), "", across(sideways.x, upright.x, kRank + kName, kScore, y, uy, kRowStep), &panel);
  row.rank->across = 1;
  row.name->across = 0;
  row.score->across = 1;
  row.score->color = kVerified;
  for (Label* l : {row.rank, row.name, row.score}) {
    l->fontSize = 12;
    l->gameObject().setActive(false);
  }
  return row;
}

// A column's heading: its title over the names, "Verified" over the scores.
Label& addHeading(World& world, GameObject& panel, const char* name, const char* title, Vec2 sideways, Vec2 upright) {
  float w = kRank + kName + kScore;
  Label& left = addLabel(world, (std::string(name) + "Title").c_str(), title, across(sideways.x, upright.x, 0, w - 90, sideways.y, upright.y, kRowStep), &panel);
  left.across = 0;
  Label& verified = addLabel(world, (std::string(name) + "Verified").c_str(), "Verified",
                             across(sideways.x, upright.x, w - 90, 90, sideways.y, upright.y, kRowStep), &left.gameObject());
  verified.across = 1;
  verified.color = kVerified;
  for (Label* l : {&left, &verified}) l->fontSize = 12;
  return left;
}

void addBoard(World& world, LeaderboardPanel& board, PanelCover& cover, std::vector<Button*>& closers) {
  GameObject& panel = addImage(world, "LeaderboardPanel", "panel", UiPlace{centred(0, -10, 600, 300), centred(0, -20, 344, 520)});
  board.panel = &panel;
  addLabel(world, "LeaderboardTitle", "Today's daily run", {centred(0, 118, 300, 28), centred(0, 216, 300, 30)}, &panel).fontSize = 22;
  board.status = &addLabel(world, "LeaderboardStatus", "", {centred(0, 84, 560, 36), centred(0, 180, 330, 38)}, &panel);
  board.status->fontSize = 14;
  // Sideways the top's column from x -296 and the rows around from 8; upright both from -144.
  addHeading(world, panel, "LeaderboardTop", "Today's best", Vec2{-296, 52}, Vec2{-144, 150});
  for (int i = 0; i < LeaderboardPanel::kTopRows; ++i) {
    board.top[static_cast<size_t>(i)] =
        addRow(world, panel, "LeaderboardTop" + std::to_string(i), Vec2{-296, 34}, Vec2{-144, 131}, static_cast<float>(i));
  }
  board.aroundTitle = &addHeading(world, panel, "LeaderboardAround", "Around you", Vec2{8, 52}, Vec2{-144, -62});
  board.aroundTitle->gameObject().setActive(false);
  for (int i = 0; i < LeaderboardPanel::kAroundRows; ++i) {
    board.around[static_cast<size_t>(i)] =
        addRow(world, panel, "LeaderboardAround" + std::to_string(i), Vec2{8, 34}, Vec2{-144, -82}, static_cast<float>(i));
  }
  GameObject& close = addButton(world, "LeaderboardCloseButton", "Close", board, "Close", {centred(150, -110, 120, 48), centred(0, -236, 200, 48)}, &panel);
  closers.push_back(close.get<Button>());
  panel.setActive(false);
  cover.panels.push_back(&panel);
}

void addNames(World& world, NameEntry& names, PanelCover& cover, std::vector<Button*>& closers) {
  GameObject& panel = addImage(world, "NamePanel", "panel", UiPlace{centred(0, -10, 500, 240), centred(0, 0, 344, 320)});
  names.panel = &panel;
  addLabel(world, "NameTitle", "Your name on the leaderboard", {centred(0, 80, 460, 30), centred(0, 120, 320, 30)}, &panel).fontSize = 20;
  names.field = addButton(world, "NameField", "_", names, "Type", {centred(0, 30, 300, 48), centred(0, 64, 300, 48)}, &panel).get<Label>();
  names.hint = &addLabel(world, "NameHint", "", {centred(0, -14, 460, 22), centred(0, 14, 330, 36)}, &panel);
  names.hint->fontSize = 14;
  addButton(world, "NameKeepButton", "OK", names, "Keep", {centred(-80, -76, 140, 52), centred(-80, -60, 140, 52)}, &panel);
  GameObject& later = addButton(world, "NameLaterButton", "Not now", names, "Cancel", {centred(80, -76, 140, 52), centred(80, -60, 140, 52)}, &panel);
  closers.push_back(later.get<Button>());
  panel.setActive(false);
  cover.panels.push_back(&panel);
}
}  // namespace

LeaderboardScreens addLeaderboardHolders(World& world) {
  return {&world.create("Leaderboard").add<LeaderboardPanel>(), &world.create("Names").add<NameEntry>()};
}

void addLeaderboardPanels(World& world, const LeaderboardScreens& screens, PanelCover& cover, std::vector<Button*>& closers) {
  addBoard(world, *screens.board, cover, closers);
  addNames(world, *screens.names, cover, closers);
}
