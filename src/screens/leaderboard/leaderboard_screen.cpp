// Sideways the board's top ten stand on the left and the rows around the player on the right;
// upright the rows around stand under the top ten. Each row is its rank, name and score, under a
// heading that says the scores are verified.
#include "screens/leaderboard/leaderboard_screen.h"

#include <string>

#include "platform/world.h"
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

// In the shared panel's place, its title in the band and its close button in the band's corner.
GameObject& addBoard(World& world, LeaderboardPanel& board, std::vector<Button*>& closers) {
  Panel panel = addPanel(world, "LeaderboardPanel", "LeaderboardTitle", "Today's daily run");
  board.panel = &panel.root;
  board.status = &addLabel(world, "LeaderboardStatus", "", {centred(0, 49, 560, 28), centred(0, 150, 330, 38)}, &panel.root);
  board.status->fontSize = 14;
  // Sideways the top's column from x -296 and the rows around from 8; upright both from -144.
  addHeading(world, panel.root, "LeaderboardTop", "Today's best", Vec2{-296, 25}, Vec2{-144, 120});
  for (int i = 0; i < LeaderboardPanel::kTopRows; ++i) {
    board.top[static_cast<size_t>(i)] =
        addRow(world, panel.root, "LeaderboardTop" + std::to_string(i), Vec2{-296, 7}, Vec2{-144, 101}, static_cast<float>(i));
  }
  board.aroundTitle = &addHeading(world, panel.root, "LeaderboardAround", "Around you", Vec2{8, 25}, Vec2{-144, -92});
  board.aroundTitle->gameObject().setActive(false);
  for (int i = 0; i < LeaderboardPanel::kAroundRows; ++i) {
    board.around[static_cast<size_t>(i)] =
        addRow(world, panel.root, "LeaderboardAround" + std::to_string(i), Vec2{8, 7}, Vec2{-144, -112}, static_cast<float>(i));
  }
  closers.push_back(&addCloseButton(world, panel, "LeaderboardCloseButton", board, "Close"));
  panel.root.setActive(false);
  return panel.root;
}

// A question, as the ad's is: its two answers side by side, "Not now" the back key's.
GameObject& addNames(World& world, NameEntry& names, std::vector<Button*>& closers) {
  Panel panel = addPanel(world, "NamePanel", "NameTitle", "Your name", {centred(0, -24, 500, 260), centred(0, -22, 344, 340)});
  names.panel = &panel.root;
  addLabel(world, "NameAbout", "Your name on the leaderboard", inPanel(panel, {0, 70}, {0, 110}, {460, 24}, {320, 40}), &panel.root)
      .fontSize = 16;
  names.field = addButton(world, "NameField", "_", names, "Type", inPanel(panel, {0, 24}, {0, 50}, {300, 48}, {300, 48}), &panel.root).get<Label>();
  names.hint = &addLabel(world, "NameHint", "", inPanel(panel, {0, -18}, {0, 0}, {460, 22}, {330, 36}), &panel.root);
  names.hint->fontSize = 14;
  addButton(world, "NameKeepButton", "OK", names, "Keep", inPanel(panel, {-80, -66}, {-80, -70}, {140, 52}, {140, 52}), &panel.root);
  GameObject& later =
      addButton(world, "NameLaterButton", "Not now", names, "Cancel", inPanel(panel, {80, -66}, {80, -70}, {140, 52}, {140, 52}), &panel.root);
  closers.push_back(later.get<Button>());
  panel.root.setActive(false);
  return panel.root;
}
}  // namespace

LeaderboardScreens addLeaderboardHolders(World& world) {
  return {&world.create("Leaderboard").add<LeaderboardPanel>(), &world.create("Names").add<NameEntry>()};
}

std::vector<GameObject*> addLeaderboardPanels(World& world, const LeaderboardScreens& screens, std::vector<Button*>& closers) {
  return {&addBoard(world, *screens.board, closers), &addNames(world, *screens.names, closers)};
}
