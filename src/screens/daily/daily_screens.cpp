// Daily buttons and the run scene's daily part.
#include "screens/daily/daily_screens.h"

#include <string>
#include <utility>

#include "core/daily_date.h"
#include "platform/preference_store.h"
#include "platform/world.h"
#include "screens/daily/DailyRun.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/leaderboard/LeaderboardPanel.h"
#include "screens/leaderboard/leaderboard_screen.h"
#include "screens/screen_parts.h"

namespace {
// The badge over the Daily button: the day's best when today's daily run was played, "New" before.
std::string badgeText(const PreferenceStore& store) {
  int day = 0, score = 0;
  return DailyRun::kept(store, day, score) && day == DailyRun::today ? std::to_string(score) : "New";
}

// Under the best score, between the HUD's columns; upright under its third row, the diamonds.
const UiPlace kBanner{UiRect{{0.5f, 1}, {0, -84}, {330, 44}}, UiRect{{0.5f, 1}, {0, -146}, {340, 44}}};

std::string keptText(const PreferenceStore& store) {
  int day = 0, score = 0;
  if (!DailyRun::kept(store, day, score)) return "No daily run yet";
  return "Best daily run " + dateText(day) + ": " + std::to_string(score);
}

// The leaderboard's star: the day's board, beside Watch best.
void addBoardButton(World& world, GameObject& controls, LeaderboardPanel& board, const UiPlace& at) {
  GameObject& open = addButton(world, "LeaderboardButton", "", board, "Open", at, &controls);
  open.get<Button>()->face = ButtonFace::Quiet;
  UiPlace icon = at;
  icon.sideways.size = icon.upright.size = Vec2{26, 26};
  addPicture(world, "LeaderboardIcon", "icon-leaderboard", icon, open).color = Vec4{1.0f, 0.80f, 0.15f, 1};
}
}  // namespace

GameObject& addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, const DailyPlaces& at,
                            const LeaderboardScreens& board) {
  DailyMenu& menu = world.create("DailyMenu").add<DailyMenu>();
  menu.nameEntry = board.names;
  GameObject& button = addIconButton(world, "DailyButton", "Daily", "icon-daily", menu, "PlayDaily", at.daily, &controls, IconAt::Above);
  button.get<Button>()->face = ButtonFace::Quiet;
  // The star stands beside Watch best, or alone in its place while there is nothing to watch.
  bool paired = Leaderboard::on() && DailyMenu::watchShown(world.store());
  GameObject& watchButton =
      addIconButton(world, "WatchDailyButton", "Watch best", "icon-watch", menu, "WatchBest", paired ? at.watchBesideBoard : at.watch, &controls);
  watchButton.get<Button>()->face = ButtonFace::Quiet;
  menu.watchButton = watchButton.get<Button>();
  if (Leaderboard::on()) addBoardButton(world, controls, *board.board, paired ? at.board : at.boardAlone);
  addLabel(world, "DailyBestText", keptText(world.store()).c_str(), at.best, &missionsPanel).fontSize = 16;
  addBadge(world, "DailyBadge", badgeText(world.store()).c_str(), button);
  return button;
}

void addDailyRun(World& world, std::vector<const char*> placedTags) {
  DailyRunScript& daily = world.create("DailyRun").add<DailyRunScript>();
  daily.placedTags = std::move(placedTags);
  // On the HUD's dark backing, so it reads on the brightest sky; a finger passes through it.
  GameObject& plate = addImage(world, "DailyBanner", "hud-backing", kBanner);
  plate.get<Image>()->passThrough = true;
  daily.banner = &plate.add<Label>("", kBanner);
  daily.banner->fontSize = 16;
}
