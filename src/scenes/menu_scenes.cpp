// "MenuScene" and "KarakterScene".
#include "scenes/menu_scenes.h"

#include "ads/RewardedAdHandler.h"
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
#include "screens/PanelToggle.h"
#include "screens/Pause.h"
#include "scenes/menu_feedback.h"
#include "scenes/runner_template.h"
#include "scenes/settings_screen.h"
#include "scenes/screen_parts.h"
#include "screens/KarakterSecim.h"

namespace {
// Where the character screens stand their figure: a little below eye height, in front of the camera.
constexpr Vec3 kStage{0, 2.5f, -5.5f};
// The link button's address.
constexpr const char* kWebsite = "https://lanedash.example/";

void addCamera(Runtime& rt) {
  GameObject& camera = rt.create("Main Camera");
  camera.transform().setLocalPosition(Vec3{0, 4, -10});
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

GameObject& addUpgradePanel(Runtime& rt, GameObject& controls, std::vector<Button*>& closers) {
  GameObject& panel = rt.create("UpgradePanel");
  panel.add<Image>("panel", UiRect{{0.5f, 0.5f}, {0, -20}, {1000, 420}});
  addUpgradeRow<JetPackSeviyeKontrol>(rt, panel, "JetPack", "Jetpack", "JetPackYukselt", 60);
  addUpgradeRow<MagnetSeviyeKontrol>(rt, panel, "Magnet", "Magnet", "MagnetYukselt", -60);
  GameObject& toggles = rt.create("UpgradePanelToggle");
  PanelToggle& toggle = toggles.add<PanelToggle>();
  toggle.panel = &panel;
  GameObject& close = addButton(rt, "UpgradeCloseButton", "Close", toggle, "Close", UiRect{{0.5f, 0.5f}, {0, -170}, {200, 64}}, &panel);
  closers.push_back(close.get<Button>());
  addButton(rt, "UpgradesButton", "Upgrades", toggle, "Open", UiRect{{0.5f, 0.5f}, {0, -180}, {320, 80}}, &controls);
  panel.setActive(false);
  return panel;
}
// The orb market: orbs for gold on the first panel, for diamonds on the second.
void addMarketPanel(Runtime& rt, GameObject& controls, PanelCover& cover, std::vector<Button*>& closers) {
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
    GameObject& close = addButton(rt, "MarketCloseButton", "Close", shop, "MarketiGizle", UiRect{{0.5f, 0.5f}, {0, -130}, {200, 64}}, panel);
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
  GameObject& buy = addButton(rt, "ShopBuyButton", "", shop, "UnlockWithGems", UiRect{{0.5f, 0.5f}, {0, -200}, {260, 80}}, &panel);
  shop.buyButton = buy.get<Button>();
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

void buildMenuScene(Runtime& rt, const std::vector<CharacterDefinition>& characters) {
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
  cover.panels.push_back(&addUpgradePanel(rt, controls, back.closeButtons));
  addMarketPanel(rt, controls, cover, back.closeButtons);
  addMenuAds(rt, controls);
  GameObject& shop = addShopPanel(rt, characters, controls, back.closeButtons);
  cover.panels.push_back(&shop);
  menu.add<MenuOpening>().shopPanel = &shop;
  back.closeButtons.push_back(&addSettingsPanel(rt, &controls, UiRect{{1, 0.5f}, {-130, 30}, {200, 70}}));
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
