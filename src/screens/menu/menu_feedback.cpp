// Refusal reasons of the menus' buttons.
#include "screens/menu/menu_feedback.h"

#include "core/profile_keys.h"
#include "economy/Market.h"
#include "economy/SeviyeKontrol.h"
#include "economy/ShopManager.h"
#include "economy/counters.h"
#include "platform/world.h"
#include "screens/daily/DailyRun.h"
#include "screens/menu/ActionFeedback.h"
#include "screens/screen_parts.h"

namespace {
// The object of that name, shown or not.
GameObject& named(World& world, std::string_view name) {
  for (const auto& o : world.objects()) {
    if (o->name() == name) return *o;
  }
  std::abort();
}

// The feedback of a screen: its message is made last, so it lies over everything.
ActionFeedback& addFeedback(World& world) {
  ActionFeedback& feedback = world.create("ActionFeedback").add<ActionFeedback>();
  // A dark plate behind the words, so they read over whatever lies under them.
  GameObject& plate = addImage(world, "RefusalText", "refusal-plate", UiRect{});
  plate.get<Image>()->color = Vec4{0.25f, 0.04f, 0.04f, 1};
  plate.get<Image>()->passThrough = true;
  Label& message = plate.add<Label>();
  message.color = Vec4{1, 0.75f, 0.65f, 1};
  message.fontSize = 30;
  message.gameObject().setActive(false);
  feedback.message = &message;
  return feedback;
}

// Why the next upgrade of a level cannot be bought now.
const char* upgradeRefusal(const int* level) {
  if (*level >= SeviyeKontrol::kLastLevel) return kHighestLevel;
  int row = *level <= SeviyeKontrol::kFirstLevel ? 0 : (*level - SeviyeKontrol::kFirstLevel) / SeviyeKontrol::kStep;
  bool inTable = *level <= SeviyeKontrol::kFirstLevel || (*level - SeviyeKontrol::kFirstLevel) % SeviyeKontrol::kStep == 0;
  if (!inTable) return nullptr;
  return ToplamAltin::coins < SeviyeKontrol::kPrices[static_cast<size_t>(row)] ? kNotEnoughGold : nullptr;
}
}  // namespace

void addMenuFeedback(World& world) {
  ActionFeedback& feedback = addFeedback(world);
  auto guard = [&](std::string_view name, RefusalTest test) { feedback.guard(*named(world, name).get<Button>(), std::move(test)); };
  guard("JetPack Button", [] { return upgradeRefusal(&JetPackSeviyeKontrol::jetPacksev); });
  guard("Magnet Button", [] { return upgradeRefusal(&MagnetSeviyeKontrol::magnetsev); });
  guard("OrbGoldButton", [] { return ToplamAltin::coins < Market::kOrbGoldPrice ? kNotEnoughGold : nullptr; });
  guard("OrbDiamondButton", [] { return ElmasControl::elmas < Market::kOrbsDiamondPrice ? kNotEnoughDiamonds : nullptr; });
  DailyMenu& daily = *named(world, "DailyMenu").get<DailyMenu>();
  guard("WatchDailyButton", [&daily] { return daily.refusal(); });
  daily.feedback = &feedback;
}

void addCarouselFeedback(World& world) {
  ActionFeedback& feedback = addFeedback(world);
  ShopManager& shop = *named(world, "CharacterMenu").get<ShopManager>();
  feedback.guard(*shop.buyButton, [&shop, &world] {
    const ShopElement& e = shop.characters[static_cast<size_t>(shop.characterIndex)];
    return e.isLocked && world.store().getInt(ProfileKeys::Coins) < e.price ? kNotEnoughGold : nullptr;
  });
}
