// "MenuScene" and "KarakterScene".
#include "scenes/menu_scenes.h"

#include "ads/RewardedAdHandler.h"
#include "economy/Orb.h"
#include "economy/SeviyeKontrol.h"
#include "economy/counters.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "screens/AndroidScript.h"
#include "screens/MainMenuScreen.h"
#include "screens/PanelToggle.h"
#include "scenes/screen_parts.h"

namespace {
void addCamera(Runtime& rt) {
  GameObject& camera = rt.create("Main Camera");
  camera.transform().localPosition = Vec3{0, 4, -10};
  camera.add<Camera>();
}

// One upgrade row: the level component stays active so its first frame runs with the menu;
// its button, price and five level images live in the panel.
template <class Level>
void addUpgradeRow(Runtime& rt, GameObject& panel, const char* name, const char* title, const char* operation, float y) {
  GameObject& holder = rt.create(name);
  Level& level = holder.add<Level>();
  addLabel(rt, (std::string(name) + " Title").c_str(), title, UiRect{{0.5f, 0.5f}, {-380, y}, {260, 60}}, &panel);
  for (int i = 0; i < 5; ++i) {
    GameObject& image = rt.create(std::string(name) + " resim" + std::to_string(i + 1), &panel);
    image.add<Image>("level", UiRect{{0.5f, 0.5f}, {-200.0f + 56.0f * static_cast<float>(i), y}, {44, 44}});
    image.setActive(false);
    level.resim[i] = &image;
  }
  level.fiyatText = &addLabel(rt, (std::string(name) + " fiyatText").c_str(), "", UiRect{{0.5f, 0.5f}, {170, y}, {160, 60}}, &panel);
  addButton(rt, (std::string(name) + " Button").c_str(), "Upgrade", level, operation,
            UiRect{{0.5f, 0.5f}, {360, y}, {200, 64}}, &panel);
}

void addUpgradePanel(Runtime& rt) {
  GameObject& panel = rt.create("UpgradePanel");
  panel.add<Image>("panel", UiRect{{0.5f, 0.5f}, {0, -20}, {1000, 420}});
  addUpgradeRow<JetPackSeviyeKontrol>(rt, panel, "JetPack", "Jetpack", "JetPackYukselt", 60);
  addUpgradeRow<MagnetSeviyeKontrol>(rt, panel, "Magnet", "Magnet", "MagnetYukselt", -60);
  GameObject& toggles = rt.create("UpgradePanelToggle");
  PanelToggle& toggle = toggles.add<PanelToggle>();
  toggle.panel = &panel;
  addButton(rt, "UpgradeCloseButton", "Close", toggle, "Close", UiRect{{0.5f, 0.5f}, {0, -170}, {200, 64}}, &panel);
  addButton(rt, "UpgradesButton", "Upgrades", toggle, "Open", UiRect{{0.5f, 0.5f}, {0, -200}, {320, 80}});
  panel.setActive(false);
}
// The orb market: orbs for gold on the first panel, for diamonds on the second.
void addMarketPanel(Runtime& rt) {
  GameObject& market = rt.create("Market");
  Market& shop = market.add<Market>();
  const UiRect panelRect{{0.5f, 0.5f}, {0, -20}, {900, 400}};
  GameObject& first = addImage(rt, "MarketPanel", "panel", panelRect);
  GameObject& second = addImage(rt, "IkinciMarketPanel", "panel", panelRect);
  shop.MarketPanel = &first;
  shop.IkinciMarketPanel = &second;
  addLabel(rt, "MarketGoldText", "1 orb for 500 gold", UiRect{{0.5f, 0.5f}, {0, 90}, {700, 60}}, &first);
  addButton(rt, "OrbGoldButton", "Buy", shop, "Orb_Al_Altin_Ile", UiRect{{0.5f, 0.5f}, {0, 0}, {260, 70}}, &first);
  addButton(rt, "ToDiamondsButton", "Diamonds >", shop, "IkinciMarketiGoster", UiRect{{0.5f, 0.5f}, {300, -130}, {240, 64}}, &first);
  addLabel(rt, "MarketDiamondText", "5 orbs for 3 diamonds", UiRect{{0.5f, 0.5f}, {0, 90}, {700, 60}}, &second);
  addButton(rt, "OrbDiamondButton", "Buy", shop, "Orb_Al_Elmas_Ile", UiRect{{0.5f, 0.5f}, {0, 0}, {260, 70}}, &second);
  addButton(rt, "ToGoldButton", "< Gold", shop, "BirinciMarketiGoster", UiRect{{0.5f, 0.5f}, {-300, -130}, {240, 64}}, &second);
  for (GameObject* panel : {&first, &second}) {
    addButton(rt, "MarketCloseButton", "Close", shop, "MarketiGizle", UiRect{{0.5f, 0.5f}, {0, -130}, {200, 64}}, panel);
  }
  addButton(rt, "MarketButton", "Orb market", shop, "BirinciMarketiGoster", UiRect{{0.5f, 0.5f}, {0, -290}, {320, 70}});
  first.setActive(false);
  second.setActive(false);
}

// The rewarded ads of the menu: 500 gold and 5 diamonds, each with its own small log.
void addMenuAds(Runtime& rt) {
  GameObject& ads = rt.create("MenuAds");
  odullureklam& gold = ads.add<odullureklam>();
  gold.AndroidOdulluReklamKimligi = "lanedash-menu-gold";
  gold.logkaydim = &addLabel(rt, "goldAdLog", "", UiRect{{0, 0}, {170, 40}, {320, 60}});
  gold.logkaydim->fontSize = 16;
  odullureklam5Elmas& diamonds = ads.add<odullureklam5Elmas>();
  diamonds.AndroidOdulluReklamKimligi = "lanedash-menu-diamonds";
  diamonds.logkaydim = &addLabel(rt, "diamondAdLog", "", UiRect{{1, 0}, {-170, 40}, {320, 60}});
  diamonds.logkaydim->fontSize = 16;
  addButton(rt, "GoldAdButton", "Ad: +500 gold", gold, "OdulluReklamgoster", UiRect{{0, 0}, {170, 120}, {300, 70}});
  addButton(rt, "DiamondAdButton", "Ad: +5 diamonds", diamonds, "OdulluReklamgoster", UiRect{{1, 0}, {-170, 120}, {300, 70}});
}
}  // namespace

void buildMenuScene(Runtime& rt) {
  addCamera(rt);
  GameObject& menu = rt.create("MainMenu");
  MainMenuScreen& screen = menu.add<MainMenuScreen>();
  menu.add<AndroidScript>();
  addLabel(rt, "Title", "lanedash", UiRect{{0.5f, 0.78f}, {0, 0}, {600, 120}}).fontSize = 72;
  addButton(rt, "PlayButton", "Play", screen, "PlayButton", UiRect{{0.5f, 0.5f}, {0, 20}, {320, 90}});
  addButton(rt, "KarakterButton", "Characters", screen, "KarakterButton", UiRect{{0.5f, 0.5f}, {0, -90}, {320, 80}});
  addButton(rt, "QuitGameButton", "Quit", screen, "QuitGameButton", UiRect{{1, 0}, {-110, 200}, {180, 64}});
  addCounters(rt);
  addUpgradePanel(rt);
  addMarketPanel(rt);
  addMenuAds(rt);
}

void buildKarakterScene(Runtime& rt) {
  addCamera(rt);
  GameObject& scene = rt.create("KarakterMenu");
  MainMenuScreen& screen = scene.add<MainMenuScreen>();
  scene.add<AndroidScript>();
  addButton(rt, "MenuButton", "Back", screen, "MenuButton", UiRect{{0, 1}, {120, -60}, {200, 70}});
  addCounters(rt);
}
