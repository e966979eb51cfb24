// "MenuScene" and "KarakterScene".
#include "scenes/menu_scenes.h"

#include <algorithm>

#include "ads/RewardedAdHandler.h"
#include "assets/game_looks.h"
#include "core/names.h"
#include "core/profile_keys.h"
#include "economy/Market.h"
#include "economy/Missions.h"
#include "economy/SeviyeKontrol.h"
#include "economy/ShopManager.h"
#include "economy/counters.h"
#include "platform/app_services.h"
#include "platform/camera.h"
#include "platform/portable_math.h"
#include "platform/renderer.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "scenes/runner_template.h"
#include "scenes/track_templates.h"
#include "screens/AndroidScript.h"
#include "screens/Announcer.h"
#include "screens/PanelToggle.h"
#include "screens/ShownInsteadOf.h"
#include "screens/characters/KarakterSecim.h"
#include "screens/daily/daily_screens.h"
#include "screens/leaderboard/leaderboard_screen.h"
#include "screens/menu/CameraDrift.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/menu/MenuOpening.h"
#include "screens/menu/OpenURL.h"
#include "screens/menu/ShopReturn.h"
#include "screens/menu/menu_feedback.h"
#include "screens/missions/mission_screens.h"
#include "screens/screen_parts.h"
#include "screens/settings/settings_screen.h"

namespace {
constexpr Vec4 kStageSide{0.30f, 0.24f, 0.52f, 1};
constexpr Vec4 kTitleGold{1.0f, 0.80f, 0.22f, 1};
// The streets behind the menu, one after another from just behind the figure.
constexpr int kStreets = 4;
constexpr float kStreetStart = -20;

// ---- the menu's street

// The run's street, the chosen character standing on its middle lane facing the camera, which
// drifts slowly about a point beside it (sideways, where the buttons take the left) or below it.
void addStreet(World& world, const std::vector<CharacterDefinition>& characters) {
  for (int i = 0; i < kStreets; ++i) {
    GameObject& street = track::makeStreet(world, static_cast<uint32_t>(i + 1));
    street.transform().setLocalPosition(Vec3{0, 0, kStreetStart + track::kPlatformLength * static_cast<float>(i)});
  }
  GameObject& camera = world.create(objects::kMainCamera);
  camera.add<Camera>().main = true;
  CameraDrift& drift = camera.add<CameraDrift>();
  drift.at = Vec3{-1.6f, 2.4f, -5.4f};
  drift.lookAt = Vec3{-2.1f, 1.7f, 0};
  drift.uprightAt = Vec3{0, 2.4f, -7.4f};
  drift.uprightLookAt = Vec3{0, 1.4f, 0};
  drift.sway = Vec3{0.6f, 0.2f, 0.4f};
  drift.update();
  if (characters.empty()) return;
  int chosen = std::clamp(world.store().getInt(ProfileKeys::SecilenKarakter), 0, static_cast<int>(characters.size()) - 1);
  GameObject& figure = makeStageFigure(world, characters[static_cast<size_t>(chosen)]);
  figure.transform().setLocalRotation(portable::angleAxis(glm::radians(200.0f), Vec3{0, 1, 0}));
}

// The character page's camera: the figure stands between the shop's top frame and its footer, in
// either arrangement.
void addCharacterCamera(World& world) {
  GameObject& camera = world.create(objects::kMainCamera);
  camera.add<Camera>().main = true;
  CameraDrift& still = camera.add<CameraDrift>();
  still.sway = Vec3{0, 0, 0};
  still.at = Vec3{0, 2.1f, -6.4f};
  still.lookAt = Vec3{0, 1.95f, 0};
  still.uprightAt = Vec3{0, 1.5f, -5};
  still.uprightLookAt = Vec3{0, 1.12f, 0};
  still.update();
}

// ---- the shop

// The shop's tabs, along the top of each of its pages; the chosen one is marked and a press on it
// changes nothing. On the menu they open their pages, on the character screen they lead back here.
struct ShopTabs {
  Component* characters;  // MainMenuScreen, or null on the character screen
  Component* upgrades;
  const char* upgradesOperation;
  Component* orbs;
  const char* orbsOperation;
  Component* free;
  const char* freeOperation;
};
enum class Tab { Characters, Upgrades, Orbs, Free };

UiPlace tabPlace(const Panel& page, int i) {
  float x = -240 + 160 * static_cast<float>(i), ux = -126 + 84 * static_cast<float>(i);
  return inPanel(page, {x, 81}, {ux, 180}, {150, 56}, {76, 56});
}

Panel addShopPage(World& world, const char* name, Tab chosen, const ShopTabs& tabs) {
  Panel page = addPanel(world, name, "ShopTitle", "Shop");
  struct One {
    Tab tab;
    const char* name;
    const char* text;
    const char* icon;
    Component* target;
    const char* operation;
  };
  const One all[] = {
      {Tab::Characters, "KarakterButton", "Characters", "icon-characters", tabs.characters, "KarakterButton"},
      {Tab::Upgrades, "UpgradesButton", "Upgrades", "icon-upgrades", tabs.upgrades, tabs.upgradesOperation},
      {Tab::Orbs, "MarketButton", "Orbs", "orb-icon", tabs.orbs, tabs.orbsOperation},
      {Tab::Free, "FreeRewardsButton", "Free", "icon-free", tabs.free, tabs.freeOperation},
  };
  for (int i = 0; i < 4; ++i) {
    const One& t = all[i];
    bool mine = t.tab == chosen;
    GameObject& tab = addButton(world, mine ? (std::string(t.name) + "Chosen").c_str() : t.name, t.text, tabPlace(page, i), &page.root);
    if (!mine) tab.get<Button>()->bind(*t.target, t.operation);
    addIcon(world, tab, t.icon, IconAt::Above);
    tab.get<Button>()->face = ButtonFace::Quiet;
    tab.get<Button>()->switchedOn = mine;
  }
  return page;
}
// The figures of a character screen, one per character, all hidden: the screen shows one.
std::vector<GameObject*> addModels(World& world, const std::vector<CharacterDefinition>& characters, GameObject* parent) {
  std::vector<GameObject*> models;
  for (size_t i = 0; i < characters.size(); ++i) {
    GameObject& m = makeCharacterModel(world, characters[i], static_cast<int>(i));
    if (parent) m.setParent(parent);
    m.transform().setLocalRotation(portable::angleAxis(glm::radians(200.0f), Vec3{0, 1, 0}));
    m.setActive(false);
    models.push_back(&m);
  }
  return models;
}

// ---- the shop's pages on the menu

// One upgrade row: the level component stays active so its first frame runs with the menu; its
// name, what it does, six level pips (the first level, then the five bought ones), the next price
// with its icon ("MAX" at the top level) and the button live in the page. Sideways a row is one
// line at `y` with its words below; upright it is three, the title and the levels at `uprightY`,
// the words, then the price and the button.
template <class Level>
void addUpgradeRow(World& world, GameObject& page, const char* name, const char* title, const char* does, const char* operation, float y,
                   float uprightY) {
  GameObject& holder = world.create(name);
  Level& level = holder.add<Level>();
  std::string n = name;
  float top = y + 8, below = uprightY - 66;
  addLabel(world, (n + " Title").c_str(), title, {centred(-250, top, 130, 28), centred(-96, uprightY, 130, 32)}, &page).fontSize = 20;
  addLabel(world, (n + " Text").c_str(), does, {centred(-110, y - 20, 420, 20), centred(0, uprightY - 28, 320, 20)}, &page).fontSize = 14;
  auto pip = [&](int i) {
    float step = 28.0f * static_cast<float>(i);
    return UiPlace{centred(-160 + step, top, 20, 20), centred(-4 + step, uprightY, 20, 20)};
  };
  for (int i = 0; i < 6; ++i) {
    GameObject& empty = addImage(world, (n + " pip" + std::to_string(i)).c_str(), "level-empty", pip(i), &page);
    empty.get<Image>()->color = Vec4{1, 1, 1, 0.18f};
  }
  addImage(world, (n + " pip").c_str(), "level", pip(0), &page);
  for (int i = 0; i < 5; ++i) {
    GameObject& image = world.create(n + " resim" + std::to_string(i + 1), &page);
    image.add<Image>("level", pip(i + 1));
    image.setActive(false);
    level.resim[i] = &image;
  }
  level.fiyatText = &addLabel(world, (n + " fiyatText").c_str(), "", {centred(80, top, 80, 28), centred(-70, below, 120, 32)}, &page);
  addPicture(world, (n + " PriceIcon").c_str(), "coin-icon", {centred(32, top, 20, 20), centred(-132, below, 20, 20)}, level.fiyatText->gameObject());
  Label& max = addLabel(world, (n + " Max").c_str(), "MAX", {centred(60, top, 100, 28), centred(-80, below, 140, 32)}, &page);
  max.color = Vec4{1.0f, 0.80f, 0.15f, 1};
  ShownInsteadOf& instead = holder.add<ShownInsteadOf>();
  instead.shown = &max.gameObject();
  instead.instead = &level.fiyatText->gameObject();
  addIconButton(world, (n + " Button").c_str(), "Upgrade", "icon-upgrades", level, operation, {centred(230, y, 170, 52), centred(82, below, 160, 52)},
                &page);
}

GameObject& addUpgradePage(World& world, const ShopTabs& tabs, PanelToggle& toggle, std::vector<Button*>& closers) {
  Panel page = addShopPage(world, "UpgradePanel", Tab::Upgrades, tabs);
  toggle.panel = &page.root;
  addUpgradeRow<JetPackSeviyeKontrol>(world, page.root, "JetPack", "Jetpack", "Flies over the trains; 2 s longer each level",
                                      "JetPackYukselt", -38, 62);
  addUpgradeRow<MagnetSeviyeKontrol>(world, page.root, "Magnet", "Magnet", "Pulls in the coins nearby; 2 s longer each level",
                                     "MagnetYukselt", -112, -84);
  closers.push_back(&addCloseButton(world, page, "UpgradeCloseButton", toggle, "Close"));
  page.root.setActive(false);
  return page.root;
}

// The orb market: orbs for gold on the first page, for diamonds on the second. The two pages keep
// their buttons in the same places: the Gold and Diamonds choice, the offer, the buy button.
void addMarketPages(World& world, Market& shop, const ShopTabs& tabs, std::vector<Button*>& closers) {
  const std::pair<const char*, bool> pages[] = {{"MarketPanel", true}, {"IkinciMarketPanel", false}};
  for (auto [name, gold] : pages) {
    Panel page = addShopPage(world, name, Tab::Orbs, tabs);
    (gold ? shop.MarketPanel : shop.IkinciMarketPanel) = &page.root;
    GameObject& toGold = addButton(world, gold ? "ToGoldTab" : "ToGoldButton", "Gold", shop, "BirinciMarketiGoster",
                                   {centred(-90, -33, 150, 52), centred(-80, 66, 140, 52)}, &page.root);
    GameObject& toDiamonds = addButton(world, gold ? "ToDiamondsButton" : "ToDiamondsTab", "Diamonds", shop, "IkinciMarketiGoster",
                                       {centred(90, -33, 150, 52), centred(80, 66, 140, 52)}, &page.root);
    for (GameObject* choice : {&toGold, &toDiamonds}) choice->get<Button>()->face = ButtonFace::Quiet;
    (gold ? toGold : toDiamonds).get<Button>()->switchedOn = true;
    addLabel(world, gold ? "MarketGoldText" : "MarketDiamondText", gold ? "1 orb for 500 gold" : "5 orbs for 3 diamonds",
             {centred(0, -80, 520, 26), centred(0, 10, 320, 28)}, &page.root).fontSize = 20;
    // The price's currency at the button's right end, clear of its words however long they are.
    GameObject& buy = addButton(world, gold ? "OrbGoldButton" : "OrbDiamondButton", gold ? "Buy 500" : "Buy 3", shop,
                                gold ? "Orb_Al_Altin_Ile" : "Orb_Al_Elmas_Ile", {centred(0, -132, 200, 52), centred(0, -70, 220, 56)}, &page.root);
    addPicture(world, gold ? "OrbGoldIcon" : "OrbDiamondIcon", gold ? "coin-icon" : "diamond-icon",
               {centred(76, -132, 20, 20), centred(86, -70, 20, 20)}, buy);
    closers.push_back(&addCloseButton(world, page, "MarketCloseButton", shop, "MarketiGizle"));
    page.root.setActive(false);
  }
}

// The rewarded ads: 500 gold and 5 diamonds, each a row of the shop's Free page with its state on
// its button and its own log for developers.
GameObject& addFreePage(World& world, const ShopTabs& tabs, PanelToggle& toggle, std::vector<Button*>& closers) {
  Panel page = addShopPage(world, "FreeRewardsPanel", Tab::Free, tabs);
  toggle.panel = &page.root;
  GameObject& ads = world.create("MenuAds");
  odullureklam& gold = ads.add<odullureklam>();
  gold.AndroidOdulluReklamKimligi = "lanedash-menu-gold";
  gold.logkaydim = &addDeveloperLog(world, "goldAdLog", {UiRect{{0, 0.5f}, {130, 0}, {240, 300}}, UiRect{{0.25f, 0.5f}, {0, 0}, {172, 300}}});
  odullureklam5Elmas& diamonds = ads.add<odullureklam5Elmas>();
  diamonds.AndroidOdulluReklamKimligi = "lanedash-menu-diamonds";
  diamonds.logkaydim = &addDeveloperLog(world, "diamondAdLog", {UiRect{{1, 0.5f}, {-130, 0}, {240, 300}}, UiRect{{0.75f, 0.5f}, {0, 0}, {172, 300}}});
  struct Row {
    RewardedAdHandler* ad;
    const char* name;
    const char* text;
    const char* gives;
    const char* icon;
    float y, uprightY;
  };
  const Row rows[] = {{&gold, "GoldAd", "Free gold", "Watch an ad for 500 gold", "coin-icon", -36, 30},
                      {&diamonds, "DiamondAd", "Free diamonds", "Watch an ad for 5 diamonds", "diamond-icon", -110, -110}};
  for (const Row& r : rows) {
    std::string n = r.name;
    addImage(world, (n + "Icon").c_str(), r.icon, {centred(-290, r.y, 40, 40), centred(-136, r.uprightY + 34, 32, 32)}, &page.root);
    Label& gives = addLabel(world, (n + "Gives").c_str(), r.gives, {centred(-130, r.y, 260, 28), centred(14, r.uprightY + 34, 250, 28)},
                            &page.root);
    gives.fontSize = 18;
    gives.across = 0;
    // The button's words are the ad's state: its offer once an ad is loaded, else why it waits.
    GameObject& button = addIconButton(world, (n + "Button").c_str(), r.text, "icon-watch", *r.ad, "OdulluReklamgoster",
                                       {centred(200, r.y, 230, 56), centred(0, r.uprightY - 24, 290, 56)}, &page.root);
    r.ad->buttons = {button.get<Button>()};
  }
  closers.push_back(&addCloseButton(world, page, "FreeRewardsCloseButton", toggle, "Close"));
  page.root.setActive(false);
  return page.root;
}

// The active missions, each with what it pays, and the kept daily best: a panel of the menu.
GameObject& addMissionsPanel(World& world, const std::vector<MissionDefinition>& missions, PanelToggle& toggle,
                             std::vector<Button*>& closers) {
  Panel panel = addPanel(world, "MissionsPanel", "MenuMissionTitle", "Missions");
  toggle.panel = &panel.root;
  addMissionLines(world, missions, "MenuMission", inPanel(panel, {0, 30}, {0, 50}, {600, 150}, {320, 240}), panel.root);
  closers.push_back(&addCloseButton(world, panel, "MissionsCloseButton", toggle, "Close"));
  panel.root.setActive(false);
  return panel.root;
}

// ---- the menu's controls

// Sideways the logo, Play and Watch best stand on the left half, the figure on the right; upright
// the logo on top, the figure in the middle, Play and Watch best under it. The secondary buttons
// stand in a row along the bottom, Quit and Website in the top corners under the counters.
const UiPlace kLogo{UiRect{{0.5f, 1}, {-150, -86}, {400, 64}}, UiRect{{0.5f, 1}, {0, -160}, {300, 64}}};
const UiPlace kPlay{centred(-150, 4, 270, 76), UiRect{{0.5f, 0}, {0, 206}, {270, 84}}};
const UiPlace kWatch{centred(-150, -66, 190, 48), UiRect{{0.5f, 0}, {0, 128}, {190, 48}}};
// With a leaderboard, Watch best and the board's star share Watch best's row, centred under Play.
const UiPlace kWatchBesideBoard{centred(-178, -66, 190, 48), UiRect{{0.5f, 0}, {-28, 128}, {190, 48}}};
const UiPlace kBoard{centred(-51, -66, 48, 48), UiRect{{0.5f, 0}, {99, 128}, {48, 48}}};
const UiPlace kBoardAlone{centred(-150, -66, 48, 48), UiRect{{0.5f, 0}, {0, 128}, {48, 48}}};
// Clear of the bottom row: sideways on the right above it, upright between it and Watch best.
const UiPlace kMenuSaveNotice{UiRect{{1, 0}, {-196, 92}, {372, 28}}, UiRect{{0.5f, 0}, {0, 90}, {340, 26}}};
const UiPlace kMissionsBest{centred(0, -130, 600, 28), centred(0, -250, 324, 28)};
UiPlace secondary(int i) {
  float x = -282 + 88 * static_cast<float>(i), ux = -132 + 88 * static_cast<float>(i);
  return UiPlace{UiRect{{0.5f, 0}, {x, 42}, {76, 64}}, UiRect{{0.5f, 0}, {ux, 42}, {76, 64}}};
}
const UiPlace kQuit{UiRect{{1, 1}, {-34, -78}, {48, 48}}, UiRect{{1, 1}, {-34, -104}, {48, 48}}};
const UiPlace kWebsite{UiRect{{1, 1}, {-94, -78}, {48, 48}}, UiRect{{0, 1}, {34, -104}, {48, 48}}};

void addLogo(World& world, GameObject& controls) {
  Label& title = addLabel(world, "Title", "LANEDASH", kLogo, &controls);
  title.fontSize = 56;
  title.color = kTitleGold;
  title.outline = 2.5f;
  title.depth = 6;
}

Button& quiet(GameObject& o) {
  Button& b = *o.get<Button>();
  b.face = ButtonFace::Quiet;
  return b;
}
}  // namespace

void buildMenuScene(World& world, const std::vector<CharacterDefinition>& characters, const std::vector<MissionDefinition>& missions,
                    const std::string& configuredWebsite) {
  // Where the app may send no one out of it (a web portal), there is no Website button.
  const std::string& website = !world.appServices() || world.appServices()->canOpenLinks() ? configuredWebsite : std::string();
  addStreet(world, characters);
  GameObject& menu = world.create("MainMenu");
  MainMenuScreen& screen = menu.add<MainMenuScreen>();
  AndroidScript& back = menu.add<AndroidScript>();
  // The menu's own controls; the counters along the top stay in view when a panel opens.
  GameObject& controls = world.create("MenuControls");
  PanelCover& cover = menu.add<PanelCover>();
  cover.covered = &controls;
  OnePanelAtATime& one = menu.add<OnePanelAtATime>();
  addLogo(world, controls);
  GameObject& play = addIconButton(world, "PlayButton", "Play", "icon-play", screen, "PlayButton", kPlay, &controls);
  play.get<Button>()->face = ButtonFace::Primary;
  play.get<Label>()->fontSize = 36;
  play.get<Label>()->outline = 1.5f;
  Label& playWords = *play.get<Label>();
  playWords.color = Vec4{1, 1, 1, 1};
  if (!world.appServices() || world.appServices()->canQuit()) {
    quiet(addIconButton(world, "QuitGameButton", "", "icon-quit", screen, "QuitGameButton", kQuit, &controls));
  }
  if (!website.empty()) {
    OpenURL& link = menu.add<OpenURL>();
    link.websiteAddress = website;
    quiet(addIconButton(world, "LinkButton", "", "icon-website", link, "OpenURLOnClick", kWebsite, &controls));
  }

  // The panels, each one at a time over the controls.
  PanelToggle& upgrades = world.create("UpgradePanelToggle").add<PanelToggle>();
  PanelToggle& free = world.create("FreeRewardsPanelToggle").add<PanelToggle>();
  PanelToggle& missionsToggle = world.create("MissionsPanelToggle").add<PanelToggle>();
  Market& market = world.create("Market").add<Market>();
  const ShopTabs tabs{&screen, &upgrades, "Open", &market, "BirinciMarketiGoster", &free, "Open"};
  quiet(addIconButton(world, "ShopButton", "Shop", "icon-shop", upgrades, "Open", secondary(0), &controls, IconAt::Above));
  std::vector<Button*>& closers = back.closeButtons;
  GameObject& missionsPanel = addMissionsPanel(world, missions, missionsToggle, closers);
  LeaderboardScreens board = addLeaderboardHolders(world);
  addDailyButtons(world, controls, missionsPanel, {secondary(1), kWatch, kWatchBesideBoard, kBoard, kBoardAlone, kMissionsBest}, board);
  GameObject& missionsButton =
      addIconButton(world, "MissionsButton", "Missions", "icon-missions", missionsToggle, "Open", secondary(2), &controls, IconAt::Above);
  quiet(missionsButton);
  int done = std::max(0, world.store().getInt(MissionKeys::done()));
  // A count of nothing is no news: the badge shows once a goal is done.
  addBadge(world, "MissionsBadge", std::to_string(done).c_str(), missionsButton).gameObject().setActive(done > 0);
  GameObject& upgradePage = addUpgradePage(world, tabs, upgrades, closers);
  addMarketPages(world, market, tabs, closers);
  GameObject& freePage = addFreePage(world, tabs, free, closers);
  closers.push_back(&addSettingsPanel(world, &controls, secondary(3), IconAt::Above, board.names));
  quiet(*world.find("SettingsButton"));
  GameObject& settingsPanel = *closers.back()->gameObject().parent();
  std::vector<GameObject*> boardPanels = addLeaderboardPanels(world, board, closers);
  for (GameObject* panel : {&missionsPanel, &upgradePage, market.MarketPanel, market.IkinciMarketPanel, &freePage, &settingsPanel,
                            boardPanels[0], boardPanels[1]}) {
    cover.panels.push_back(panel);
    one.add(*panel);
  }
  // Over the panels' shade: the totals stay readable while the player shops.
  addCounters(world);
  MenuOpening& opening = menu.add<MenuOpening>();
  opening.shopPages = {&upgradePage, market.MarketPanel, &freePage};
  opening.leaderboard = board.board;
  addMenuFeedback(world);
  addSaveNotice(world, kMenuSaveNotice);
  addAnnouncer(world);
}

// The shop's character page: the carousel, one figure at a time, swiped or stepped with the
// arrows; a locked one stands as a silhouette with its price on Buy, an unlocked one has Select.
// Its other tabs lead back to the menu's shop, its close button to the menu.
void buildCharacterScene(World& world, const std::vector<CharacterDefinition>& characters) {
  addCharacterCamera(world);
  GameObject& scene = world.create("CharacterMenu");
  MainMenuScreen& screen = scene.add<MainMenuScreen>();
  AndroidScript& back = scene.add<AndroidScript>();
  ShopReturn& away = scene.add<ShopReturn>();
  KarakterSecim& carousel = scene.add<KarakterSecim>();
  GameObject& stage = world.create("CharacterStage");
  carousel.Karakterler = addModels(world, characters, &stage);
  GameObject& podium = world.create("CharacterPodium", &stage);
  podium.add<MeshRenderer>(meshes::kStage, Vec3{2.4f, 1, 2.4f}, kStageSide).sharedMaterial = &world.material("World");
  addCounters(world);
  // The shop's frame: its top band and tabs above the figure, its buttons below it.
  // Sideways right of the page's corner.
  const UiPlace top{UiRect{{0.5f, 1}, {30, -106}, {600, 122}}, UiRect{{0.5f, 1}, {0, -146}, {344, 122}}};
  Panel frame = addPanel(world, "ShopFrame", "ShopTitle", "Shop", top, nullptr, false);
  const char* names[] = {"KarakterButtonChosen", "UpgradesButton", "MarketButton", "FreeRewardsButton"};
  const char* texts[] = {"Characters", "Upgrades", "Orbs", "Free"};
  const char* icons[] = {"icon-characters", "icon-upgrades", "orb-icon", "icon-free"};
  const char* operations[] = {nullptr, "Upgrades", "Orbs", "Free"};
  for (int i = 0; i < 4; ++i) {
    UiPlace at{UiRect{top.sideways.anchor, top.sideways.offset + Vec2{-222 + 148.0f * static_cast<float>(i), -30}, {140, 52}},
               UiRect{top.upright.anchor, top.upright.offset + Vec2{-126 + 84.0f * static_cast<float>(i), -30}, {76, 52}}};
    GameObject& tab = addButton(world, names[i], texts[i], at, &frame.root);
    if (operations[i]) tab.get<Button>()->bind(away, operations[i]);
    addIcon(world, tab, icons[i], IconAt::Above);
    quiet(tab).switchedOn = i == 0;
  }
  // The back key closes the shop, as on its other pages.
  back.closeButtons.push_back(&addCloseButton(world, frame, "MenuButton", screen, "MenuButton"));
  // The carousel opens on the character the player runs with.
  int selected = world.store().getInt(ProfileKeys::SecilenKarakter);
  if (selected >= 0 && selected < static_cast<int>(characters.size())) carousel.aktifKarakterIndex = selected;
  carousel.characters = shopElements(characters);
  // Upright the name stands above Buy with room between them for a refusal's message.
  const UiPlace bottom{UiRect{{0.5f, 0}, {0, 40}, {680, 72}}, UiRect{{0.5f, 0}, {0, 94}, {344, 180}}};
  addImage(world, "ShopFooterEdge", "panel-edge", {UiRect{bottom.sideways.anchor, bottom.sideways.offset, bottom.sideways.size + Vec2{6, 6}},
                                                    UiRect{bottom.upright.anchor, bottom.upright.offset, bottom.upright.size + Vec2{6, 6}}});
  GameObject& footer = addImage(world, "ShopFooter", "panel", bottom);
  carousel.KarakterAd = &addLabel(world, "KarakterAd", "", {UiRect{{0.5f, 0}, {-170, 40}, {260, 40}}, UiRect{{0.5f, 0}, {0, 156}, {300, 36}}}, &footer);
  carousel.KarakterAd->fontSize = 26;
  carousel.AltinText = world.find("toplamAltinText")->get<Label>();
  ShopManager& shop = scene.add<ShopManager>();
  shop.characters = shopElements(characters);
  shop.shopCharacters = carousel.Karakterler;
  shop.KarakterAd = carousel.KarakterAd;
  carousel.shop = &shop;
  quiet(addIconButton(world, "GeriButton", "", "icon-left", carousel, "geri", {centred(-250, -30, 64, 64), centred(-138, 0, 64, 64)}));
  quiet(addIconButton(world, "IleriButton", "", "icon-right", carousel, "ileri", {centred(250, -30, 64, 64), centred(138, 0, 64, 64)}));
  const UiPlace action{UiRect{{0.5f, 0}, {170, 40}, {240, 56}}, UiRect{{0.5f, 0}, {0, 62}, {260, 60}}};
  carousel.startButton = addIconButton(world, "BaslaButton", "Select", "icon-select", carousel, "Basla", action, &footer).get<Button>();
  carousel.startButton->face = ButtonFace::Primary;
  // Buy with the price beside its coin: the shop writes the price on the button's first child
  // label, and "Buy" follows it.
  GameObject& buy = world.create("ShopBuyButton", &footer);
  Button& buyButton = buy.add<Button>(action);
  // Its own words, not drawn, are the reader's name for it.
  buy.add<Label>("Buy", action).color.a = 0;
  buyButton.bind(shop, "UnlockWithGems");
  buyButton.face = ButtonFace::Primary;
  auto part = [&action](float x, float w) {
    auto at = [x, w](const UiRect& b) { return UiRect{b.anchor, b.offset + Vec2{x, 0}, {w, b.size.y}}; };
    return UiPlace{at(action.sideways), at(action.upright)};
  };
  addLabel(world, "ShopBuyPrice", "", part(-14, 84), &buy).fontSize = 22;
  addLabel(world, "ShopBuyWords", "Buy", part(74, 76), &buy).fontSize = 22;
  UiPlace coin = part(-84, 26);
  coin.sideways.size.y = coin.upright.size.y = 26;
  addPicture(world, "ShopBuyIcon", "coin-icon", coin, buy);
  shop.buyButton = &buyButton;
  addCarouselFeedback(world);
  // Above the footer, clear of its name and buttons.
  addSaveNotice(world, {UiRect{{0.5f, 0}, {0, 92}, {520, 28}}, UiRect{{0.5f, 0}, {0, 202}, {340, 28}}});
  addAnnouncer(world);
}
