// Daily buttons and the run scene's daily part.
#include "screens/daily/daily_screens.h"

#include <utility>

#include "core/daily_date.h"
#include "platform/preference_store.h"
#include "platform/world.h"
#include "screens/daily/DailyRun.h"
#include "screens/screen_parts.h"

namespace {
// Sideways under Shop on the left and under Missions on the right, clear of the ads below; upright beside Quit (or
// across the row where there is no Quit) and Missions.
const UiRect kDailyButtonUpright = centred(-72, 88, 136, 48);
const UiRect kDailyButtonAlone = centred(0, 88, 280, 48);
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

void addDailyButtons(World& world, GameObject& controls, GameObject& missionsPanel, bool besideQuit, const UiRect& sideways) {
  DailyMenu& menu = world.create("DailyMenu").add<DailyMenu>();
  addButton(world, "DailyButton", "Daily", menu, "PlayDaily", {sideways, besideQuit ? kDailyButtonUpright : kDailyButtonAlone}, &controls);
  menu.watchButton = addButton(world, "WatchDailyButton", "Watch best", menu, "WatchBest", kWatchButton, &controls).get<Button>();
  addLabel(world, "DailyBestText", keptText(world.store()).c_str(), kDailyBest, &missionsPanel).fontSize = 16;
}

void addDailyRun(World& world, std::vector<const char*> placedTags) {
  DailyRunScript& daily = world.create("DailyRun").add<DailyRunScript>();
  daily.placedTags = std::move(placedTags);
  daily.banner = &addLabel(world, "DailyBanner", "", kBanner);
  daily.banner->fontSize = 16;
}
