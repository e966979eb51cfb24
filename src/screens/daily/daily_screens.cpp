// Daily buttons and the run scene's daily part.
#include "screens/daily/daily_screens.h"

#include <string>
#include <utility>

#include "core/daily_date.h"
#include "platform/preference_store.h"
#include "platform/world.h"
#include "screens/daily/DailyRun.h"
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
}  // namespace

GameObject& addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, const UiPlace& daily, const UiPlace& watch,
                            const UiPlace& best) {
  DailyMenu& menu = world.create("DailyMenu").add<DailyMenu>();
  GameObject& button = addIconButton(world, "DailyButton", "Daily", "icon-daily", menu, "PlayDaily", daily, &controls, IconAt::Above);
  button.get<Button>()->face = ButtonFace::Quiet;
  GameObject& watchButton = addIconButton(world, "WatchDailyButton", "Watch best", "icon-watch", menu, "WatchBest", watch, &controls);
  watchButton.get<Button>()->face = ButtonFace::Quiet;
  menu.watchButton = watchButton.get<Button>();
  addLabel(world, "DailyBestText", keptText(world.store()).c_str(), best, &missionsPanel).fontSize = 16;
  addBadge(world, "DailyBadge", badgeText(world.store()).c_str(), button);
  return button;
}

void addDailyRun(World& world, std::vector<const char*> placedTags) {
  DailyRunScript& daily = world.create("DailyRun").add<DailyRunScript>();
  daily.placedTags = std::move(placedTags);
  daily.banner = &addLabel(world, "DailyBanner", "", kBanner);
  daily.banner->fontSize = 16;
}
