// "MenuScene" and "KarakterScene".
#include "scenes/menu_scenes.h"

#include "ads/RewardedAdHandler.h"
#include "core/names.h"
#include "core/profile_keys.h"
#include "economy/Market.h"
#include "economy/Orb.h"
#include "economy/ShopManager.h"
#include "economy/SeviyeKontrol.h"
#include "economy/counters.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "screens/AndroidScript.h"
#include "screens/MainMenuScreen.h"
#include "screens/MenuOpening.h"
#include "screens/OpenURL.h"
#include "screens/PanelToggle.h"
#include "screens/Pause.h"
#include "screens/ShopBadge.h"
#include "screens/ShownInsteadOf.h"
#include "scenes/daily_screens.h"
#include "scenes/menu_feedback.h"
#include "scenes/mission_screens.h"
#include "scenes/runner_template.h"
#include "scenes/settings_screen.h"
#include "scenes/screen_parts.h"
#include "screens/KarakterSecim.h"

namespace {
// Where the character screens stand their figure: a little below eye height, in front of the camera.
constexpr Vec3 kStage{0, 2.5f, -5.5f};
// The active missions, right of the menu's buttons.
const UiRect kMissionBox{{1, 0.5f}, {-230, 120}, {440, 118}};
// The link button's address.
constexpr const char* kWebsite = "https://lanedash.example/";

void addCamera(Runtime& rt) {
  GameObject& camera = rt.create(objects::kMainCamera);
  camera.transform().setLocalPosition(Vec3{0, 4, -10});
  camera.add<Camera>().main = true;
}

UiRect centre(float x, float y, float w, float h) { return UiRect{{0.5f, 0.5f}, {x, y}, {w, h}}; }

// An icon on a button or beside a price: a finger on it reaches the button beneath.
void addIcon(Runtime& rt, const char* name, const char* sprite, UiRect rect, GameObject& parent) {
  addImage(rt, name, sprite, rect, &parent).get<Image>()->passThrough = true;
}

// One upgrade row: the level component stays active so its first frame runs with the menu; its
// name, what it does, six level pips (the first level, then the five bought ones), the next price
// with its icon ("MAX" at the top level) and the button live in the panel.
template <class Level>
void addUpgradeRow(Runtime& rt, GameObject& panel, const char* name, const char* title, const char* does,
                   const char* operation, float y) {
  GameObject& holder = rt.create(name);
  Level& level = holder.add<Level>();
  std::string n = name;
  addLabel(rt, (n + " Title").c_str(), title, centre(-380, y + 22, 220, 56), &panel);
  addLabel(rt, (n + " Text").c_str(), does, centre(-200, y - 30, 560, 40), &panel).fontSize = 22;
  for (int i = 0; i < 6; ++i) {
    addImage(rt, (n + " pip" + std::to_string(i)).c_str(), "level-empty", centre(-230.0f + 50.0f * static_cast<float>(i), y + 22, 40, 40), &panel)
        .get<Image>()->color = Vec4{1, 1, 1, 0.18f};
  }
  addImage(rt, (n + " pip").c_str(), "level", centre(-230, y + 22, 40, 40), &panel);
  for (int i = 0; i < 5; ++i) {
    GameObject& image = rt.create(n + " resim" + std::to_string(i + 1), &panel);
    image.add<Image>("level", centre(-180.0f + 50.0f * static_cast<float>(i), y + 22, 40, 40));
    image.setActive(false);
    level.resim[i] = &image;
  }
  level.fiyatText = &addLabel(rt, (n + " fiyatText").c_str(), "", centre(200, y + 22, 130, 56), &panel);
  addIcon(rt, (n + " PriceIcon").c_str(), "coin-icon", centre(120, y + 22, 34, 34), level.fiyatText->gameObject());
  Label& max = addLabel(rt, (n + " Max").c_str(), "MAX", centre(170, y + 22, 160, 56), &panel);
  max.color = Vec4{1.0f, 0.80f, 0.15f, 1};
  ShownInsteadOf& instead = holder.add<ShownInsteadOf>();
  instead.shown = &max.gameObject();
  instead.instead = &level.fiyatText->gameObject();
  addButton(rt, (n + " Button").c_str(), "Upgrade", level, operation, centre(370, y + 22, 200, 84), &panel);
}

GameObject& addUpgradePanel(Runtime& rt, GameObject& controls, std::vector<Button*>& closers) {
  GameObject& panel = rt.create("UpgradePanel");
  panel.add<Image>("panel", centre(0, -10, 1000, 480));
  addLabel(rt, "UpgradePanelTitle", "Upgrades", centre(0, 185, 500, 70), &panel).fontSize = 52;
  addUpgradeRow<JetPackSeviyeKontrol>(rt, panel, "JetPack", "Jetpack", "Flies over the trains; 2 s longer each level",
                                      "JetPackYukselt", 75);
  addUpgradeRow<MagnetSeviyeKontrol>(rt, panel, "Magnet", "Magnet", "Pulls in the coins nearby; 2 s longer each level",
                                     "MagnetYukselt", -70);
  GameObject& toggles = rt.create("UpgradePanelToggle");
  PanelToggle& toggle = toggles.add<PanelToggle>();
  toggle.panel = &panel;
  GameObject& close = addButton(rt, "UpgradeCloseButton", "Close", toggle, "Close", centre(0, -195, 200, 70), &panel);
  closers.push_back(close.get<Button>());
  addButton(rt, "UpgradesButton", "Upgrades", toggle, "Open", UiRect{{0.5f, 0.5f}, {0, -180}, {320, 80}}, &controls);
  panel.setActive(false);
  return panel;
}
// The orb market: orbs for gold on the first panel, for diamonds on the second.
void addMarketPanel(Runtime& rt, GameObject& controls, PanelCover& cover, std::vector<Button*>& closers) {
  GameObject& market = rt.create("Market");
  Market& shop = market.add<Market>();
  const UiRect panelRect{{0.5f, 0.5f}, {0, -10}, {900, 470}};
  GameObject& first = addImage(rt, "MarketPanel", "panel", panelRect);
  GameObject& second = addImage(rt, "IkinciMarketPanel", "panel", panelRect);
  shop.MarketPanel = &first;
  shop.IkinciMarketPanel = &second;
  // The two pages keep their buttons in the same places: the page tabs along the top, the buy
  // button in the middle, Close at the bottom; the shown page's tab is the one that cannot be pressed.
  const std::pair<GameObject*, bool> pages[] = {{&first, true}, {&second, false}};
  for (auto [page, gold] : pages) {
    addLabel(rt, "MarketTitle", "Orb market", centre(0, 170, 500, 60), page).fontSize = 46;
    GameObject& goldTab = addButton(rt, gold ? "ToGoldTab" : "ToGoldButton", "Gold", shop, "BirinciMarketiGoster",
                                    centre(-140, 85, 240, 84), page);
    GameObject& diamondTab = addButton(rt, gold ? "ToDiamondsButton" : "ToDiamondsTab", "Diamonds", shop, "IkinciMarketiGoster",
                                       centre(140, 85, 240, 84), page);
    (gold ? goldTab : diamondTab).get<Button>()->interactable = false;
    addLabel(rt, gold ? "MarketGoldText" : "MarketDiamondText", gold ? "1 orb for 500 gold" : "5 orbs for 3 diamonds",
             centre(0, 5, 700, 56), page);
    GameObject& buy = addButton(rt, gold ? "OrbGoldButton" : "OrbDiamondButton", gold ? "Buy    500" : "Buy    3", shop,
                                gold ? "Orb_Al_Altin_Ile" : "Orb_Al_Elmas_Ile", centre(0, -75, 260, 84), page);
    addIcon(rt, gold ? "OrbGoldIcon" : "OrbDiamondIcon", gold ? "coin-icon" : "diamond-icon", centre(0, -75, 30, 30), buy);
    GameObject& close = addButton(rt, "MarketCloseButton", "Close", shop, "MarketiGizle", centre(0, -185, 200, 84), page);
    closers.push_back(close.get<Button>());
  }
  addButton(rt, "MarketButton", "Orb market", shop, "BirinciMarketiGoster", UiRect{{0.5f, 0.5f}, {0, -290}, {320, 80}}, &controls);
  first.setActive(false);
  second.setActive(false);
  cover.panels.push_back(&first);
  cover.panels.push_back(&second);
}

// The rewarded ads of the menu: 500 gold and 5 diamonds, each with its own log for developers.
void addMenuAds(Runtime& rt, GameObject& controls) {
  GameObject& ads = rt.create("MenuAds");
  odullureklam& gold = ads.add<odullureklam>();
  gold.AndroidOdulluReklamKimligi = "lanedash-menu-gold";
  gold.logkaydim = &addDeveloperLog(rt, "goldAdLog", {0, 0.5f}, {220, -20});
  odullureklam5Elmas& diamonds = ads.add<odullureklam5Elmas>();
  diamonds.AndroidOdulluReklamKimligi = "lanedash-menu-diamonds";
  diamonds.logkaydim = &addDeveloperLog(rt, "diamondAdLog", {1, 0.5f}, {-220, -20});
  gold.buttons = {addButton(rt, "GoldAdButton", "Ad: +500 gold", gold, "OdulluReklamgoster", UiRect{{0, 0}, {190, 120}, {340, 70}},
                            &controls).get<Button>()};
  diamonds.buttons = {addButton(rt, "DiamondAdButton", "Ad: +5 diamonds", diamonds, "OdulluReklamgoster",
                                UiRect{{1, 0}, {-190, 120}, {340, 70}}, &controls).get<Button>()};
}
// The figures of a character screen, one per character, all hidden: the screen shows one.
std::vector<GameObject*> addModels(Runtime& rt, const std::vector<CharacterDefinition>& characters, GameObject* parent) {
  std::vector<GameObject*> models;
  for (size_t i = 0; i < characters.size(); ++i) {
    GameObject& m = makeCharacterModel(rt, characters[i], static_cast<int>(i));
    if (parent) m.setParent(parent);
    m.transform().setLocalRotation(glm::angleAxis(glm::radians(200.0f), Vec3{0, 1, 0}));
    m.setActive(false);
    models.push_back(&m);
  }
  return models;
}

// The character shop, a panel of the menu: its figures stand in front of the menu's camera.
GameObject& addShopPanel(Runtime& rt, const std::vector<CharacterDefinition>& characters, GameObject& controls,
                         std::vector<Button*>& closers) {
  GameObject& panel = rt.create("ShopPanel");
  GameObject& stage = rt.create("ShopStage", &panel);
  stage.transform().setLocalPosition(kStage);
  ShopManager& shop = panel.add<ShopManager>();
  shop.characters = shopElements(characters);
  shop.shopCharacters = addModels(rt, characters, &stage);
  shop.KarakterAd = &addLabel(rt, "ShopKarakterAd", "", UiRect{{0.5f, 0.5f}, {0, 230}, {500, 60}}, &panel);
  addButton(rt, "ShopPreviousButton", "<", shop, "ChangePreviousCharacter", UiRect{{0.5f, 0.5f}, {-330, 0}, {100, 100}}, &panel);
  addButton(rt, "ShopNextButton", ">", shop, "ChangeNextCharacter", UiRect{{0.5f, 0.5f}, {330, 0}, {100, 100}}, &panel);
  // Below the figure's feet, so the price never covers it.
  GameObject& buy = addButton(rt, "ShopBuyButton", "", shop, "UnlockWithGems", centre(0, -262, 280, 84), &panel);
  shop.buyButton = buy.get<Button>();
  addIcon(rt, "ShopBuyIcon", "coin-icon", centre(-95, -262, 30, 30), buy);
  ShopBadge& badge = panel.add<ShopBadge>();
  badge.shop = &shop;
  badge.badge = &addLabel(rt, "ShopBadge", "", centre(0, 185, 200, 44), &panel);
  badge.badge->fontSize = 28;
  GameObject& done = addButton(rt, "ShopPlayButton", "Done", shop, "PlayGame", UiRect{{1, 0}, {-130, 60}, {200, 70}}, &panel);
  closers.push_back(done.get<Button>());
  panel.setActive(false);
  PanelToggle& toggle = rt.create("ShopPanelToggle").add<PanelToggle>();
  toggle.panel = &panel;
  addButton(rt, "ShopButton", "Shop", toggle, "Open", UiRect{{0, 0.5f}, {130, -90}, {200, 70}}, &controls);
  return panel;
}

// A padlock beside a locked character's figure: its shackle and its body.
GameObject& addLock(Runtime& rt) {
  GameObject& lock = rt.create("KilitPanel");
  const std::pair<const char*, UiRect> parts[] = {
      {"KilitKulpSol", {{0.5f, 0.5f}, {123, 108}, {12, 46}}},
      {"KilitKulpSag", {{0.5f, 0.5f}, {167, 108}, {12, 46}}},
      {"KilitKulpUst", {{0.5f, 0.5f}, {145, 131}, {56, 12}}},
      {"KilitGovde", {{0.5f, 0.5f}, {145, 60}, {90, 70}}},
  };
  for (const auto& [name, rect] : parts) {
    addImage(rt, name, "lock", rect, &lock).get<Image>()->color = Vec4{0.96f, 0.78f, 0.22f, 1};
  }
  lock.setActive(false);
  return lock;
}
}  // namespace

void buildMenuScene(Runtime& rt, const std::vector<CharacterDefinition>& characters, const std::vector<MissionDefinition>& missions) {
  addCamera(rt);
  GameObject& menu = rt.create("MainMenu");
  MainMenuScreen& screen = menu.add<MainMenuScreen>();
  AndroidScript& back = menu.add<AndroidScript>();
  // The menu's own controls; the counters along the top stay in view when a panel opens.
  GameObject& controls = rt.create("MenuControls");
  PanelCover& cover = menu.add<PanelCover>();
  cover.covered = &controls;
  addLabel(rt, "Title", "lanedash", UiRect{{0.5f, 0.78f}, {0, 0}, {600, 120}}, &controls).fontSize = 72;
  addButton(rt, "PlayButton", "Play", screen, "PlayButton", UiRect{{0.5f, 0.5f}, {0, 40}, {320, 90}}, &controls);
  addButton(rt, "KarakterButton", "Characters", screen, "KarakterButton", UiRect{{0.5f, 0.5f}, {0, -70}, {320, 80}}, &controls);
  if (!rt.appServices() || rt.appServices()->canQuit()) {
    addButton(rt, "QuitGameButton", "Quit", screen, "QuitGameButton", UiRect{{1, 0}, {-110, 210}, {180, 64}}, &controls);
  }
  OpenURL& link = menu.add<OpenURL>();
  link.websiteAddress = kWebsite;
  addButton(rt, "LinkButton", "Website", link, "OpenURLOnClick", UiRect{{0, 0.5f}, {130, 30}, {200, 70}}, &controls);
  addCounters(rt);
  addMissionBox(rt, missions, "MenuMission", kMissionBox, &controls);
  addDailyButtons(rt, controls);
  cover.panels.push_back(&addUpgradePanel(rt, controls, back.closeButtons));
  addMarketPanel(rt, controls, cover, back.closeButtons);
  addMenuAds(rt, controls);
  GameObject& shop = addShopPanel(rt, characters, controls, back.closeButtons);
  cover.panels.push_back(&shop);
  menu.add<MenuOpening>().shopPanel = &shop;
  back.closeButtons.push_back(&addSettingsPanel(rt, &controls, UiRect{{0, 0.5f}, {130, 150}, {200, 70}}));
  // The panel is the close button's parent.
  cover.panels.push_back(back.closeButtons.back()->gameObject().parent());
  addMenuFeedback(rt);
}

// The carousel: one figure at a time, swiped or stepped with the arrows; Start keeps the choice, or
// for a locked character gives way to the shop.
void buildKarakterScene(Runtime& rt, const std::vector<CharacterDefinition>& characters) {
  addCamera(rt);
  GameObject& scene = rt.create("KarakterMenu");
  MainMenuScreen& screen = scene.add<MainMenuScreen>();
  scene.add<AndroidScript>();
  addButton(rt, "MenuButton", "Back", screen, "MenuButton", UiRect{{0, 0}, {130, 70}, {200, 70}});
  addCounters(rt);
  KarakterSecim& carousel = scene.add<KarakterSecim>();
  GameObject& stage = rt.create("KarakterStage");
  stage.transform().setLocalPosition(kStage);
  carousel.Karakterler = addModels(rt, characters, &stage);
  // The carousel opens on the character the player runs with.
  int selected = rt.store().getInt(ProfileKeys::SecilenKarakter);
  if (selected >= 0 && selected < static_cast<int>(characters.size())) carousel.aktifKarakterIndex = selected;
  carousel.characters = shopElements(characters);
  carousel.lockPanel = &addLock(rt);
  carousel.KarakterAd = &addLabel(rt, "KarakterAd", "", UiRect{{0.5f, 0.5f}, {0, 230}, {500, 60}});
  carousel.AltinText = rt.find("toplamAltinText")->get<Label>();
  addButton(rt, "GeriButton", "<", carousel, "geri", UiRect{{0.5f, 0.5f}, {-330, 0}, {100, 100}});
  addButton(rt, "IleriButton", ">", carousel, "ileri", UiRect{{0.5f, 0.5f}, {330, 0}, {100, 100}});
  carousel.startButton = addButton(rt, "BaslaButton", "Start", carousel, "Basla", UiRect{{0.5f, 0}, {0, 80}, {300, 90}}).get<Button>();
  carousel.shopButton = &addButton(rt, "KarakterShopButton", "Shop", carousel, "OpenShop", UiRect{{0.5f, 0}, {280, 80}, {200, 90}});
  carousel.shopButton->setActive(false);
  addCarouselFeedback(rt);
}
