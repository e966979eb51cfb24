// Daily buttons and the run scene's daily part.
#include "screens/daily/daily_screens.h"

#include <utility>

#include "core/daily_date.h"
#include "platform/preference_store.h"
#include "platform/world.h"
#include "screens/daily/DailyRun.h"
#include "screens/leaderboard/LeaderboardPanel.h"
#include "screens/leaderboard/leaderboard_screen.h"
#include "screens/screen_parts.h"

namespace {
// Sideways under Shop on the left and under Missions on the right, clear of the ads below; upright beside Quit (or
// across the row where there is no Quit) and Missions. The leaderboard's star stands at the row's
// right end sideways, between Daily and Quit upright (at its right end with no Quit).
const UiRect kDailyButtonUpright = centred(-82, 88, 100, 48);
const UiRect kDailyButtonAlone = centred(-32, 88, 216, 48);
const UiRect kBoardButtonUpright = centred(0, 88, 48, 48);
const UiRect kBoardButtonAlone = centred(108, 88, 48, 48);
constexpr float kBoardButton = 48, kRowGap = 8;
const UiPlace kWatchButton{UiRect{{1, 0.5f}, {-90, -82}, {150, 48}}, centred(72, 144, 136, 48)};
const UiPlace kDailyBest{centred(0, -44, 560, 28), centred(0, -20, 324, 28)};
// Under the best score, between the HUD's columns; upright under its third row, the diamonds.
const UiPlace kBanner{UiRect{{0.5f, 1}, {0, -84}, {330, 44}}, UiRect{{0.5f, 1}, {0, -146}, {340, 44}}};

std::string keptText(const PreferenceStore& store) {
  int day = 0, score = 0;
  if (!DailyRun::kept(store, day, score)) return "No daily run yet";
  return "Best daily run " + dateText(day) + ": " + std::to_string(score);
}
}  // namespace

void addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, bool besideQuit, const UiRect& sideways,
                     const LeaderboardScreens& board) {
  DailyMenu& menu = world.create("DailyMenu").add<DailyMenu>();
  menu.nameEntry = board.names;
  UiRect daily = sideways, star = sideways;
  daily.size.x = sideways.size.x - kBoardButton - kRowGap;
  daily.offset.x = sideways.offset.x - (kBoardButton + kRowGap) / 2;
  star.size.x = kBoardButton;
  star.offset.x = sideways.offset.x + (sideways.size.x - kBoardButton) / 2;
  addButton(world, "DailyButton", "Daily", menu, "PlayDaily", {daily, besideQuit ? kDailyButtonUpright : kDailyButtonAlone}, &controls);
  UiPlace starPlace{star, besideQuit ? kBoardButtonUpright : kBoardButtonAlone};
  GameObject& open = addButton(world, "LeaderboardButton", "", *board.board, "Open", starPlace, &controls);
  UiPlace icon = starPlace;
  icon.sideways.size = icon.upright.size = Vec2{26, 26};
  addPicture(world, "LeaderboardIcon", "icon-leaderboard", icon, open).color = Vec4{1.0f, 0.80f, 0.15f, 1};
  menu.watchButton = addButton(world, "WatchDailyButton", "Watch best", menu, "WatchBest", kWatchButton, &controls).get<Button>();
  addLabel(world, "DailyBestText", keptText(world.store()).c_str(), kDailyBest, &missionsPanel).fontSize = 16;
}

void addDailyRun(World& world, std::vector<const char*> placedTags) {
  DailyRunScript& daily = world.create("DailyRun").add<DailyRunScript>();
  daily.placedTags = std::move(placedTags);
  daily.banner = &addLabel(world, "DailyBanner", "", kBanner);
  daily.banner->fontSize = 16;
}
