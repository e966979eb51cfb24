// "MenuScene" and "KarakterScene".
#include "scenes/menu_scenes.h"

#include <algorithm>

#include "ads/RewardedAdHandler.h"
#include "assets/game_looks.h"
#include "core/names.h"
#include "core/profile_keys.h"
#include "economy/Market.h"
#include "economy/Orb.h"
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
#include "screens/AndroidScript.h"
#include "screens/Announcer.h"
#include "screens/PanelToggle.h"
#include "screens/ShownInsteadOf.h"
#include "screens/ShownSideways.h"
#include "screens/characters/KarakterSecim.h"
#include "screens/daily/daily_screens.h"
#include "screens/leaderboard/leaderboard_screen.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/menu/MenuOpening.h"
#include "screens/menu/OpenURL.h"
#include "screens/menu/ShopBadge.h"
#include "screens/menu/menu_feedback.h"
#include "screens/missions/mission_screens.h"
#include "screens/pause/Pause.h"
#include "screens/screen_parts.h"
#include "screens/settings/settings_screen.h"

namespace {
// Where the character screens stand their figure: a little below eye height, in front of the camera.
constexpr Vec3 kStage{0, 2.5f, -5.5f};
// The link button's address.

// The character screens' controls, about the figure in the middle.
const UiPlace kCharacterName{centred(0, 116, 320, 32), centred(0, 200, 320, 36)};
const UiPlace kPreviousArrow{centred(-220, 0, 64, 64), centred(-136, 0, 64, 64)};
const UiPlace kNextArrow{centred(220, 0, 64, 64), centred(136, 0, 64, 64)};
const UiPlace kCornerLeft{UiRect{{0, 0}, {80, 36}, {140, 48}}};
const UiPlace kCornerRight{UiRect{{1, 0}, {-80, 36}, {140, 48}}};
// The menu's left column sideways, from its top row, beside Play, down.
UiRect leftColumn(int row) { return UiRect{{0, 0.5f}, {90, 30 - 56.0f * static_cast<float>(row)}, {150, 48}}; }
constexpr Vec4 kTitleGold{1.0f, 0.80f, 0.22f, 1};
// The menu's stage stands between the middle and the right column, the chosen character on it; it
// shows only sideways, and hides with the menu's controls when a panel opens.
constexpr Vec3 kMenuStage{4.4f, 1.5f, 0};
constexpr Vec4 kStageSide{0.30f, 0.24f, 0.52f, 1};

void addMenuStage(World& world, const std::vector<CharacterDefinition>& characters, GameObject& controls) {
  GameObject& holder = world.create("MenuStageHolder", &controls);
  GameObject& stage = world.create("MenuStage", &holder);
  holder.add<ShownSideways>().shown = &stage;
  stage.transform().setLocalPosition(kMenuStage);
  MeshRenderer& podium = stage.add<MeshRenderer>(meshes::kStage, Vec3{2, 1, 2}, kStageSide);
  podium.sharedMaterial = &world.material("World");
  if (characters.empty()) return;
  int chosen = std::clamp(world.store().getInt(ProfileKeys::SecilenKarakter), 0, static_cast<int>(characters.size()) - 1);
  GameObject& figure = makeStageFigure(world, characters[static_cast<size_t>(chosen)]);
  figure.setParent(&stage);
  figure.transform().setLocalScale(Vec3{1.5f, 1.5f, 1.5f});
  figure.transform().setLocalRotation(portable::angleAxis(glm::radians(200.0f), Vec3{0, 1, 0}));
}

void addCamera(World& world) {
  GameObject& camera = world.create(objects::kMainCamera);
  camera.transform().setLocalPosition(Vec3{0, 4, -10});
  camera.add<Camera>().main = true;
}

// One upgrade row: the level component stays active so its first frame runs with the menu; its
// name, what it does, six level pips (the first level, then the five bought ones), the next price
// with its icon ("MAX" at the top level) and the button live in the panel. Sideways a row is one
// line at `y` with its words below; upright it is three, the title and the levels at `uprightY`,
// the words, then the price and the button.
template <class Level>
void addUpgradeRow(World& world, GameObject& panel, const char* name, const char* title, const char* does,
                   const char* operation, float y, float uprightY) {
  GameObject& holder = world.create(name);
  Level& level = holder.add<Level>();
  std::string n = name;
  float top = y + 8, below = uprightY - 62;
  addLabel(world, (n + " Title").c_str(), title, {centred(-260, top, 130, 28), centred(-96, uprightY, 130, 32)}, &panel);
  addLabel(world, (n + " Text").c_str(), does, {centred(-120, y - 18, 400, 20), centred(0, uprightY - 26, 330, 18)}, &panel).fontSize = 13;
  auto pip = [&](int i) {
    float step = 28.0f * static_cast<float>(i);
    return UiPlace{centred(-160 + step, top, 20, 20), centred(-4 + step, uprightY, 20, 20)};
  };
  for (int i = 0; i < 6; ++i) {
    GameObject& empty = addImage(world, (n + " pip" + std::to_string(i)).c_str(), "level-empty", pip(i), &panel);
    empty.get<Image>()->color = Vec4{1, 1, 1, 0.18f};
  }
  addImage(world, (n + " pip").c_str(), "level", pip(0), &panel);
  for (int i = 0; i < 5; ++i) {
    GameObject& image = world.create(n + " resim" + std::to_string(i + 1), &panel);
    image.add<Image>("level", pip(i + 1));
    image.setActive(false);
    level.resim[i] = &image;
  }
  level.fiyatText = &addLabel(world, (n + " fiyatText").c_str(), "", {centred(70, top, 80, 28), centred(-70, below, 120, 32)}, &panel);
  addPicture(world, (n + " PriceIcon").c_str(), "coin-icon", {centred(22, top, 18, 18), centred(-130, below, 18, 18)}, level.fiyatText->gameObject());
  Label& max = addLabel(world, (n + " Max").c_str(), "MAX", {centred(50, top, 100, 28), centred(-80, below, 140, 32)}, &panel);
  max.color = Vec4{1.0f, 0.80f, 0.15f, 1};
  ShownInsteadOf& instead = holder.add<ShownInsteadOf>();
  instead.shown = &max.gameObject();
  instead.instead = &level.fiyatText->gameObject();
  addButton(world, (n + " Button").c_str(), "Upgrade", level, operation, {centred(200, y, 150, 52), centred(82, below, 150, 52)}, &panel);
}

GameObject& addUpgradePanel(World& world, GameObject& controls, std::vector<Button*>& closers) {
  GameObject& panel = world.create("UpgradePanel");
  panel.add<Image>("panel", UiPlace{centred(0, -10, 680, 240), centred(0, 30, 344, 360)});
  addLabel(world, "UpgradePanelTitle", "Upgrades", {centred(0, 96, 200, 26), centred(0, 190, 200, 26)}, &panel).fontSize = 20;
  addUpgradeRow<JetPackSeviyeKontrol>(world, panel, "JetPack", "Jetpack", "Flies over the trains; 2 s longer each level",
                                      "JetPackYukselt", 60, 150);
  addUpgradeRow<MagnetSeviyeKontrol>(world, panel, "Magnet", "Magnet", "Pulls in the coins nearby; 2 s longer each level",
                                     "MagnetYukselt", -4, 30);
  GameObject& toggles = world.create("UpgradePanelToggle");
  PanelToggle& toggle = toggles.add<PanelToggle>();
  toggle.panel = &panel;
  GameObject& close = addButton(world, "UpgradeCloseButton", "Close", toggle, "Close", {centred(0, -92, 150, 52), centred(0, -118, 200, 52)}, &panel);
  closers.push_back(close.get<Button>());
  addButton(world, "UpgradesButton", "Upgrades", toggle, "Open", {centred(0, -90, 240, 48), centred(0, -96, 280, 48)}, &controls);
  panel.setActive(false);
  return panel;
}
// The orb market: orbs for gold on the first panel, for diamonds on the second.
void addMarketPanel(World& world, GameObject& controls, PanelCover& cover, std::vector<Button*>& closers) {
  GameObject& market = world.create("Market");
  Market& shop = market.add<Market>();
  const UiPlace panelPlace{centred(0, -10, 600, 240), centred(0, 0, 344, 320)};
  GameObject& first = addImage(world, "MarketPanel", "panel", panelPlace);
  GameObject& second = addImage(world, "IkinciMarketPanel", "panel", panelPlace);
  shop.MarketPanel = &first;
  shop.IkinciMarketPanel = &second;
  // The two pages keep their buttons in the same places: the page tabs along the top, the buy
  // button in the middle, Close at the bottom; the shown page's tab is marked beneath in gold and
  // a press on it changes nothing.
  const std::pair<GameObject*, bool> pages[] = {{&first, true}, {&second, false}};
  for (auto [page, gold] : pages) {
    addLabel(world, "MarketTitle", "Orb market", {centred(0, 90, 300, 30), centred(0, 130, 300, 30)}, page).fontSize = 24;
    addButton(world, gold ? "ToGoldTab" : "ToGoldButton", "Gold", shop, "BirinciMarketiGoster",
                                    {centred(-90, 45, 150, 52), centred(-80, 75, 140, 52)}, page);
    addButton(world, gold ? "ToDiamondsButton" : "ToDiamondsTab", "Diamonds", shop, "IkinciMarketiGoster",
                                       {centred(90, 45, 150, 52), centred(80, 75, 140, 52)}, page);
    addImage(world, gold ? "GoldTabMark" : "DiamondsTabMark", "level", {centred(gold ? -90 : 90, 16, 110, 5), centred(gold ? -80 : 80, 46, 100, 5)},
             page);
    addLabel(world, gold ? "MarketGoldText" : "MarketDiamondText", gold ? "1 orb for 500 gold" : "5 orbs for 3 diamonds",
             {centred(0, 4, 520, 24), centred(0, 20, 320, 28)}, page);
    // The price's currency at the button's right end, clear of its words however long they are.
    GameObject& buy = addButton(world, gold ? "OrbGoldButton" : "OrbDiamondButton", gold ? "Buy 500" : "Buy 3", shop,
                                gold ? "Orb_Al_Altin_Ile" : "Orb_Al_Elmas_Ile", {centred(0, -40, 180, 52), centred(0, -30, 220, 56)}, page);
    addPicture(world, gold ? "OrbGoldIcon" : "OrbDiamondIcon", gold ? "coin-icon" : "diamond-icon",
            {centred(68, -40, 18, 18), centred(86, -30, 18, 18)}, buy);
    GameObject& close = addButton(world, "MarketCloseButton", "Close", shop, "MarketiGizle", {centred(0, -100, 150, 52), centred(0, -110, 220, 52)}, page);
    closers.push_back(close.get<Button>());
  }
  addButton(world, "MarketButton", "Orb market", shop, "BirinciMarketiGoster", {centred(0, -146, 240, 48), centred(0, -152, 280, 48)}, &controls);
  first.setActive(false);
  second.setActive(false);
  cover.panels.push_back(&first);
  cover.panels.push_back(&second);
}

// The active missions and the kept daily best, a panel of the menu.
GameObject& addMissionsPanel(World& world, const std::vector<MissionDefinition>& missions, GameObject& controls,
                             std::vector<Button*>& closers) {
  GameObject& panel = addImage(world, "MissionsPanel", "panel", UiPlace{centred(0, -10, 600, 240), centred(0, 0, 344, 320)});
  addLabel(world, "MenuMissionTitle", "Missions", {centred(0, 84, 400, 32), centred(0, 128, 300, 32)}, &panel).fontSize = 24;
  addMissionLines(world, missions, "MenuMission", UiPlace{centred(0, 18, 420, 84), centred(0, 62, 324, 96)}, panel);
  PanelToggle& toggle = world.create("MissionsPanelToggle").add<PanelToggle>();
  toggle.panel = &panel;
  GameObject& close = addButton(world, "MissionsCloseButton", "Close", toggle, "Close", {centred(0, -92, 150, 52), centred(0, -110, 200, 52)}, &panel);
  closers.push_back(close.get<Button>());
  addButton(world, "MissionsButton", "Missions", toggle, "Open", {UiRect{{1, 0.5f}, {-90, -26}, {150, 48}}, centred(-72, 144, 136, 48)}, &controls);
  panel.setActive(false);
  return panel;
}

// The rewarded ads of the menu: 500 gold and 5 diamonds, each with its own log for developers.
void addMenuAds(World& world, GameObject& controls) {
  GameObject& ads = world.create("MenuAds");
  odullureklam& gold = ads.add<odullureklam>();
  gold.AndroidOdulluReklamKimligi = "lanedash-menu-gold";
  gold.logkaydim = &addDeveloperLog(world, "goldAdLog", {UiRect{{0, 0.5f}, {130, 0}, {240, 300}}, UiRect{{0.25f, 0.5f}, {0, 0}, {172, 300}}});
  odullureklam5Elmas& diamonds = ads.add<odullureklam5Elmas>();
  diamonds.AndroidOdulluReklamKimligi = "lanedash-menu-diamonds";
  diamonds.logkaydim = &addDeveloperLog(world, "diamondAdLog", {UiRect{{1, 0.5f}, {-130, 0}, {240, 300}}, UiRect{{0.75f, 0.5f}, {0, 0}, {172, 300}}});
  // Along the bottom edge, one in each corner.
  gold.buttons = {addButton(world, "GoldAdButton", "Ad: +500 gold", gold, "OdulluReklamgoster",
                            {UiRect{{0, 0}, {100, 36}, {180, 48}}, UiRect{{0, 0}, {92, 34}, {168, 48}}}, &controls).get<Button>()};
  diamonds.buttons = {addButton(world, "DiamondAdButton", "Ad: +5 diamonds", diamonds, "OdulluReklamgoster",
                                {UiRect{{1, 0}, {-100, 36}, {180, 48}}, UiRect{{1, 0}, {-92, 34}, {168, 48}}}, &controls).get<Button>()};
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

// The character shop, a panel of the menu: its figures stand in front of the menu's camera.
GameObject& addShopPanel(World& world, const std::vector<CharacterDefinition>& characters, GameObject& controls,
                         std::vector<Button*>& closers, const UiPlace& shopButton) {
  GameObject& panel = world.create("ShopPanel");
  GameObject& stage = world.create("ShopStage", &panel);
  stage.transform().setLocalPosition(kStage);
  ShopManager& shop = panel.add<ShopManager>();
  shop.characters = shopElements(characters);
  shop.shopCharacters = addModels(world, characters, &stage);
  shop.KarakterAd = &addLabel(world, "ShopKarakterAd", "", kCharacterName, &panel);
  addButton(world, "ShopPreviousButton", "<", shop, "ChangePreviousCharacter", kPreviousArrow, &panel);
  addButton(world, "ShopNextButton", ">", shop, "ChangeNextCharacter", kNextArrow, &panel);
  GameObject& buy = addButton(world, "ShopBuyButton", "", shop, "UnlockWithGems", {UiRect{{0.5f, 0}, {0, 40}, {200, 56}}, UiRect{{0.5f, 0}, {0, 104}, {220, 56}}}, &panel);
  shop.buyButton = buy.get<Button>();
  addPicture(world, "ShopBuyIcon", "coin-icon", {UiRect{{0.5f, 0}, {-60, 40}, {18, 18}}, UiRect{{0.5f, 0}, {-66, 104}, {18, 18}}}, buy);
  // Until the shop has a character to price, the frame it opens on: the chosen one is owned.
  buy.setActive(false);
  ShopBadge& badge = panel.add<ShopBadge>();
  badge.shop = &shop;
  badge.badge = &addLabel(world, "ShopBadge", "", {centred(0, 84, 120, 22), centred(0, 166, 120, 22)}, &panel);
  badge.badge->fontSize = 16;
  GameObject& done = addButton(world, "ShopPlayButton", "Done", shop, "PlayGame", kCornerRight, &panel);
  closers.push_back(done.get<Button>());
  panel.setActive(false);
  PanelToggle& toggle = world.create("ShopPanelToggle").add<PanelToggle>();
  toggle.panel = &panel;
  addButton(world, "ShopButton", "Shop", toggle, "Open", shopButton, &controls);
  return panel;
}

// A padlock beside a locked character's figure: its shackle and its body.
GameObject& addLock(World& world) {
  GameObject& lock = world.create("KilitPanel");
  const std::pair<const char*, UiRect> parts[] = {
      {"KilitKulpSol", centred(68, 60, 7, 26)},
      {"KilitKulpSag", centred(92, 60, 7, 26)},
      {"KilitKulpUst", centred(80, 73, 31, 7)},
      {"KilitGovde", centred(80, 34, 50, 38)},
  };
  for (const auto& [name, rect] : parts) {
    addImage(world, name, "lock", rect, &lock).get<Image>()->color = Vec4{0.96f, 0.78f, 0.22f, 1};
  }
  lock.setActive(false);
  return lock;
}
}  // namespace

void buildMenuScene(World& world, const std::vector<CharacterDefinition>& characters, const std::vector<MissionDefinition>& missions,
                    const std::string& configuredWebsite) {
  // Where the app may send no one out of it (a web portal), there is no Website button.
  const std::string& website = !world.appServices() || world.appServices()->canOpenLinks() ? configuredWebsite : std::string();
  addCamera(world);
  GameObject& menu = world.create("MainMenu");
  MainMenuScreen& screen = menu.add<MainMenuScreen>();
  AndroidScript& back = menu.add<AndroidScript>();
  // The menu's own controls; the counters along the top stay in view when a panel opens.
  GameObject& controls = world.create("MenuControls");
  PanelCover& cover = menu.add<PanelCover>();
  cover.covered = &controls;
  // Sideways: Play and the panels in the middle column, Website, Shop and Daily on the left, Quit on
  // the right. Upright: one column, Play nearest the middle, with Quit above it and Shop and
  // Website side by side below. Where an app cannot quit (a page), the right column closes up under
  // Settings and Daily takes Quit's row; with no website, the left column closes up and Shop takes
  // its row alone.
  bool canQuit = !world.appServices() || world.appServices()->canQuit();
  Label& title = addLabel(world, "Title", "lanedash", {UiRect{{0.5f, 1}, {0, -72}, {360, 52}}, UiRect{{0.5f, 1}, {0, -104}, {170, 56}}}, &controls);
  title.fontSize = 40;
  title.color = kTitleGold;
  title.outline = 2;
  addMenuStage(world, characters, controls);
  addButton(world, "PlayButton", "Play", screen, "PlayButton", {centred(0, 30, 240, 64), centred(0, 24, 280, 64)}, &controls).get<Label>()->fontSize = 26;
  addButton(world, "KarakterButton", "Characters", screen, "KarakterButton", {centred(0, -34, 240, 48), centred(0, -40, 280, 48)}, &controls);
  if (canQuit) {
    addButton(world, "QuitGameButton", "Quit", screen, "QuitGameButton", {UiRect{{1, 0.5f}, {-90, 30}, {150, 48}}, centred(82, 88, 100, 48)}, &controls);
  }
  int leftRow = 0;
  if (!website.empty()) {
    OpenURL& link = menu.add<OpenURL>();
    link.websiteAddress = website;
    addButton(world, "LinkButton", "Website", link, "OpenURLOnClick", {leftColumn(leftRow++), centred(72, -208, 136, 48)}, &controls);
  }
  UiPlace shopButton{leftColumn(leftRow++), website.empty() ? centred(0, -208, 280, 48) : centred(-72, -208, 136, 48)};
  addCounters(world);
  GameObject& missionsPanel = addMissionsPanel(world, missions, controls, back.closeButtons);
  cover.panels.push_back(&missionsPanel);
  LeaderboardScreens board = addLeaderboardHolders(world);
  addDailyButtons(world, controls, missionsPanel, canQuit, leftColumn(leftRow), board);
  cover.panels.push_back(&addUpgradePanel(world, controls, back.closeButtons));
  addMarketPanel(world, controls, cover, back.closeButtons);
  addMenuAds(world, controls);
  GameObject& shop = addShopPanel(world, characters, controls, back.closeButtons, shopButton);
  cover.panels.push_back(&shop);
  MenuOpening& opening = menu.add<MenuOpening>();
  opening.shopPanel = &shop;
  opening.leaderboard = board.board;
  back.closeButtons.push_back(&addSettingsPanel(world, &controls, // Upright beside the title, clear of the page's corner above it.
      {UiRect{{1, 0.5f}, {-90, canQuit ? 86.0f : 30.0f}, {150, 48}}, UiRect{{0, 1}, {50, -96}, {84, 48}}}, board.names));
  // The panel is the close button's parent.
  cover.panels.push_back(back.closeButtons.back()->gameObject().parent());
  addLeaderboardPanels(world, board, cover, back.closeButtons);
  addMenuFeedback(world);
  addSaveNotice(world);
  addAnnouncer(world);
}

// The carousel: one figure at a time, swiped or stepped with the arrows; Start keeps the choice, or
// for a locked character gives way to the shop.
void buildCharacterScene(World& world, const std::vector<CharacterDefinition>& characters) {
  addCamera(world);
  GameObject& scene = world.create("CharacterMenu");
  MainMenuScreen& screen = scene.add<MainMenuScreen>();
  scene.add<AndroidScript>();
  addButton(world, "MenuButton", "Back", screen, "MenuButton", kCornerLeft);
  addCounters(world);
  KarakterSecim& carousel = scene.add<KarakterSecim>();
  GameObject& stage = world.create("CharacterStage");
  stage.transform().setLocalPosition(kStage);
  carousel.Karakterler = addModels(world, characters, &stage);
  GameObject& podium = world.create("CharacterPodium", &stage);
  podium.add<MeshRenderer>(meshes::kStage, Vec3{2.4f, 1, 2.4f}, kStageSide).sharedMaterial = &world.material("World");
  // The carousel opens on the character the player runs with.
  int selected = world.store().getInt(ProfileKeys::SecilenKarakter);
  if (selected >= 0 && selected < static_cast<int>(characters.size())) carousel.aktifKarakterIndex = selected;
  carousel.characters = shopElements(characters);
  carousel.lockPanel = &addLock(world);
  carousel.KarakterAd = &addLabel(world, "KarakterAd", "", kCharacterName);
  carousel.AltinText = world.find("toplamAltinText")->get<Label>();
  addButton(world, "GeriButton", "<", carousel, "geri", kPreviousArrow);
  addButton(world, "IleriButton", ">", carousel, "ileri", kNextArrow);
  carousel.startButton =
      addButton(world, "BaslaButton", "Start", carousel, "Basla", {UiRect{{0.5f, 0}, {0, 40}, {200, 56}}, UiRect{{0.5f, 0}, {0, 104}, {220, 56}}}).get<Button>();
  carousel.shopButton = &addButton(world, "KarakterShopButton", "Shop", carousel, "OpenShop", kCornerRight);
  carousel.shopButton->setActive(false);
  addCarouselFeedback(world);
  addSaveNotice(world);
  addAnnouncer(world);
}
