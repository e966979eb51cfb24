// Daily buttons and the run scene's daily part.
#include "scenes/daily_screens.h"

#include "core/daily_date.h"
#include "scenes/screen_parts.h"
#include "screens/DailyRun.h"

namespace {
// Builds the daily run's controls at fixed places: the menu gets two buttons tied to a DailyMenu
// component and a line with the kept best, and the run scene gets a DailyRunScript with its
// banner.
const UiRect kDailyButton{{1, 0.5f}, {-340, -10}, {200, 84}};
const UiRect kWatchButton{{1, 0.5f}, {-115, -10}, {230, 84}};
const UiRect kDailyBest{{1, 0.5f}, {-230, -75}, {440, 36}};
const UiRect kBanner{{0.5f, 1}, {0, -92}, {640, 40}};

std::string keptText(const PreferenceStore& store) {
  int day = 0, score = 0;
  // The day and score are shown only when a kept run was found; otherwise their values mean
  // nothing.
  if (!DailyRun::kept(store, day, score)) return "No daily run yet";
  return "Best daily run " + dateText(day) + ": " + std::to_string(score);
}
}  // namespace

void addDailyButtons(Runtime& rt, GameObject& controls) {
  DailyMenu& menu = rt.create("DailyMenu").add<DailyMenu>();
  addButton(rt, "DailyButton", "Daily", menu, "PlayDaily", kDailyButton, &controls);
  menu.watchButton = addButton(rt, "WatchDailyButton", "Watch best", menu, "WatchBest", kWatchButton, &controls).get<Button>();
  addLabel(rt, "DailyBestText", keptText(rt.store()).c_str(), kDailyBest, &controls).fontSize = 20;
}

void addDailyRun(Runtime& rt) {
  DailyRunScript& daily = rt.create("DailyRun").add<DailyRunScript>();
  // The label starts empty and the script keeps a pointer to it.
  daily.banner = &addLabel(rt, "DailyBanner", "", kBanner);
  daily.banner->fontSize = 24;
}
