// Run scene screens.
#include "screens/game_over/run_screens.h"

#include "ads/RewardedAdHandler.h"
#include "ads/gecisreklami.h"
#include "economy/Orb.h"
#include "economy/OyunSonuHediye.h"
#include "economy/ShowAdForOrb.h"
#include "economy/counters.h"
#include "platform/audio_source.h"
#include "platform/world.h"
#include "screens/PanelToggle.h"
#include "screens/game_over/ChestOpening.h"
#include "screens/game_over/GameOverPopupScript.h"
#include "screens/game_over/GameOverPullBack.h"
#include "screens/game_over/GiftPanelSwap.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/hud/HudDetails.h"
#include "screens/hud/hud_screen.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/missions/mission_screens.h"
#include "screens/pause/Pause.h"
#include "screens/pause/pause_screen.h"
#include "screens/screen_parts.h"

namespace {
// ---- scene configuration

constexpr const char* kOrbAdUnit = "lanedash-run-orb";
constexpr const char* kGiftAdUnit = "lanedash-run-gift";
constexpr const char* kInterstitialUnit = "lanedash-run-interstitial";

// Above the gift button, in the bottom right corner.
const UiPlace kOrbButtonPlace{UiRect{{1, 0}, {-60, 104}, {100, 64}}, UiRect{{1, 0}, {-56, 104}, {92, 64}}};
const UiPlace kOrbCountPlace{UiRect{{1, 0}, {-60, 82}, {100, 20}}, UiRect{{1, 0}, {-56, 82}, {92, 20}}};
const UiPlace kCentrePanel{centred(0, 0, 560, 280), centred(0, 0, 344, 400)};
const UiPlace kOrbOffer{centred(0, 0, 480, 250), centred(0, 0, 344, 300)};

// The three ad logs of the run, side by side in the developer overlay; upright, two above one.
Label& adLog(World& world, const char* name, float x, UiRect upright) {
  return addDeveloperLog(world, name, {UiRect{{x, 0.5f}, {0, 20}, {230, 300}}, upright});
}

// The pause; its resume button is the pause menu's, made last.
Pause& addPause(World& world, GamePlayGUI& gui) {
  GameObject& holder = world.create("Pause");
  Pause& pause = holder.add<Pause>();
  pause.pauseButton = gui.pauseButton;
  gui.pauseButton->get<Button>()->bind(pause, "OyunuDuraklat");
  return pause;
}

// The orb button with the orb count on it, and the offer panel shown when no orb is left: the
// shared panel, the ad's button, and its one way out, the close button in the band's corner, which
// it returns.
Button& addOrb(World& world) {
  GameObject& holder = world.create("Orb");
  Orb& orb = holder.add<Orb>();
  orb.orbButton = &addButton(world, "OrbButton", "Orb", orb, "OrbAktifEt", kOrbButtonPlace);
  orb.orbButton->get<Button>()->focusable = false;
  OrbController& count = holder.add<OrbController>();
  count.orbText = &addLabel(world, "orbCountText", "", kOrbCountPlace, orb.orbButton);
  count.orbText->fontSize = 14;
  // The button's own word sits above the count.
  orb.orbButton->get<Label>()->rect = UiPlace{UiRect{{1, 0}, {-60, 114}, {100, 28}}, UiRect{{1, 0}, {-56, 114}, {92, 28}}};

  GameObject& offerHolder = world.create("ShowAdForOrb");
  ShowAdForOrb& offer = offerHolder.add<ShowAdForOrb>();
  Panel panel = addPanel(world, "AdsPanel", "AdsPanelTitle", "No orbs left", kOrbOffer);
  offer.AdsPanel = &panel.root;
  offer.showAd = [] { odullureklamOrb::instance->OdulluReklamgoster(); };
  offer.applyFreeze = &Pause::applyFreeze;
  addPicture(world, "AdsPanelOrb", "orb-icon", inPanel(panel, {0, 40}, {0, 54}, {44, 44}, {48, 48}), panel.root);
  addLabel(world, "AdsPanelText", "Watch an ad for one?", inPanel(panel, {0, 0}, {0, 0}, {440, 30}, {310, 30}), &panel.root);
  GameObject& watch = addIconButton(world, "AdButton", "Watch", "icon-watch", offer, "ShowAdsOrb", inPanel(panel, {0, -56}, {0, -70}, {220, 56}, {240, 60}),
                                    &panel.root);
  watch.get<Button>()->face = ButtonFace::Primary;
  Button& close = addCloseButton(world, panel, "CloseAdsPanelButton", offer, "CloseTheAdsPanel");
  panel.root.setActive(false);

  odullureklamOrb& ad = offerHolder.add<odullureklamOrb>();
  ad.AndroidOdulluReklamKimligi = kOrbAdUnit;
  ad.logkaydim = &adLog(world, "orbAdLog", 0.17f, UiRect{{0.25f, 0.5f}, {0, 150}, {172, 290}});
  ad.buttons = {watch.get<Button>()};
  return close;
}

// The chest, drawn whole by the front end: its body, and its lid on the back hinge above it.
const UiPlace kChestPlace{centred(0, 14, 140, 100), centred(0, 46, 150, 110)};

// The closed chest: a tap on it opens it.
GameObject& addClosedChest(World& world, OyunSonuHediye& chest, GameObject& panel) {
  GameObject& closed = addButton(world, "kapaliSandik", "Tap to open", chest, "SandikAc", {centred(0, 0, 180, 120), centred(0, 30, 200, 130)}, &panel);
  closed.get<Button>()->plain = true;
  closed.get<Label>()->rect = UiPlace{centred(0, -50, 180, 24), centred(0, -24, 200, 24)};
  closed.get<Label>()->fontSize = 18;
  addPicture(world, "ClosedChest", "chest", kChestPlace, closed);
  return closed;
}

// The opened chest, its lid swinging back, its glow and the reward on its way out of it.
GameObject& addOpenChest(World& world, ChestOpening& opening, GameObject& panel) {
  GameObject& open = addImage(world, "acikSandik", "chest", kChestPlace, &panel);
  opening.chest = open.get<Image>();
  opening.glow = &addPicture(world, "ChestGlow", "chest-glow", UiPlace{centred(0, 15, 90, 90), centred(0, 45, 100, 100)}, open);
  opening.glow->color = Vec4{1, 0.85f, 0.3f, 0};
  opening.glow->gameObject().setActive(false);
  for (int i = 0; i < ChestOpening::kSparks; ++i) {
    Image& spark = addPicture(world, ("ChestSpark" + std::to_string(i)).c_str(), "chest-glow",
                              UiPlace{centred(0, 20, 16, 16), centred(0, 50, 16, 16)}, open);
    spark.color = Vec4{0.98f, 0.8f, 0.25f, 1};
    spark.gameObject().setActive(false);
    opening.sparks.push_back(&spark);
  }
  opening.flyer = &addLabel(world, "HediyeFlyer", "", {centred(0, -5, 160, 28), centred(0, 25, 160, 28)}, &open);
  opening.flyer->color = Vec4{0.98f, 0.8f, 0.25f, 1};
  opening.flyer->fontSize = 20;
  opening.flyer->gameObject().setActive(false);
  opening.openChest = &open;
  open.setActive(false);
  return open;
}

// The gold and diamond totals the reward flies into.
Label& addGiftCounter(World& world, const char* name, const char* sprite, Vec2 sideways, Vec2 upright, GameObject& panel) {
  addPicture(world, (std::string(name) + "Icon").c_str(), sprite,
             UiPlace{centred(sideways.x - 45, sideways.y, 20, 20), centred(upright.x - 45, upright.y, 20, 20)}, panel);
  Label& total = addLabel(world, name, "", {centred(sideways.x, sideways.y, 60, 30), centred(upright.x, upright.y, 60, 30)}, &panel);
  total.fontSize = 18;
  return total;
}

// The chest panel: a closed chest to tap, the opened chest and the nine reward pictures.
GameObject& addChest(World& world) {
  Panel gift = addPanel(world, "HediyePanel", "HediyeText", "Your gift", kCentrePanel);
  // Sideways the totals the reward flies into stand in the band, either side of the title.
  gift.title.rect.sideways.size.x = 200;
  GameObject& panel = gift.root;
  OyunSonuHediye& chest = panel.add<OyunSonuHediye>();
  ChestOpening& opening = panel.add<ChestOpening>();
  chest.sandikSesi = &world.create("sandikSesi", &panel).add<AudioSource>("chest", false);
  opening.goldText = &addGiftCounter(world, "HediyeAltinText", "coin-icon", {-185, 110}, {-65, 125}, panel);
  opening.diamondText = &addGiftCounter(world, "HediyeElmasText", "diamond-icon", {210, 110}, {95, 125}, panel);
  chest.kapaliSandik = &addClosedChest(world, chest, panel);
  chest.acikSandik = &addOpenChest(world, opening, panel);
  struct Picture {
    GameObject* OyunSonuHediye::*field;
    const char* name;
    const char* text;
    bool gold;
  };
  const Picture pictures[] = {
      {&OyunSonuHediye::AltinResim100, "AltinResim100", "+100 gold", true},
      {&OyunSonuHediye::AltinResim150, "AltinResim150", "+150 gold", true},
      {&OyunSonuHediye::AltinResim250, "AltinResim250", "+250 gold", true},
      {&OyunSonuHediye::AltinResim500, "AltinResim500", "+500 gold", true},
      {&OyunSonuHediye::AltinResim750, "AltinResim750", "+750 gold", true},
      {&OyunSonuHediye::ElmasResim2, "ElmasResim2", "+2 diamonds", false},
      {&OyunSonuHediye::ElmasResim3, "ElmasResim3", "+3 diamonds", false},
      {&OyunSonuHediye::ElmasResim5, "ElmasResim5", "+5 diamonds", false},
      {&OyunSonuHediye::ElmasResim8, "ElmasResim8", "+8 diamonds", false},
  };
  for (const Picture& p : pictures) {
    GameObject& picture = world.create(p.name, &panel);
    picture.add<Label>(p.text, UiPlace{centred(0, -58, 300, 28), centred(0, -60, 300, 28)}).fontSize = 24;
    picture.setActive(false);
    chest.*p.field = &picture;
    opening.rewards.push_back({&picture, p.gold ? opening.goldText : opening.diamondText});
  }
  // Close comes with the opened chest: a chest the player watched an ad for is never left unopened.
  PanelToggle& toggle = panel.add<PanelToggle>();
  toggle.panel = &panel;
  addButton(world, "HediyeCloseButton", "Close", toggle, "Close", {centred(0, -100, 150, 52), centred(0, -140, 220, 56)}, chest.acikSandik);
  panel.setActive(false);
  return panel;
}

// A title and its value on the game-over panel, a row of its totals.
Label& addTotal(World& world, const char* name, const char* title, UiPlace titlePlace, UiPlace valuePlace, GameObject& panel) {
  Label& words = addLabel(world, (std::string(name) + "Title").c_str(), title, titlePlace, &panel);
  words.fontSize = 20;
  words.across = 1;
  Label& value = addLabel(world, (std::string(name) + "Text").c_str(), "", valuePlace, &panel);
  value.fontSize = 24;
  value.across = 0;
  return value;
}

// The score counting up in the sky while the camera pulls back, on a backing of the HUD's.
void addPullBack(World& world, GameObject& holder, GameObject& panel, Label& bestText) {
  GameOverPullBack& pull = holder.add<GameOverPullBack>();
  const UiPlace place{UiRect{{0.5f, 1}, {0, -160}, {260, 64}}, UiRect{{0.5f, 1}, {0, -250}, {240, 64}}};
  pull.count = &world.create("GameOverCount");
  addHudBacking(world, "GameOverCountBacking", place, *pull.count);
  addPicture(world, "GameOverCountIcon", "score-icon", {UiRect{{0.5f, 1}, {-100, -160}, {34, 34}}, UiRect{{0.5f, 1}, {-90, -250}, {34, 34}}},
             *pull.count);
  pull.countText = &addLabel(world, "GameOverCountText", "", place, pull.count);
  pull.countText->fontSize = 46;
  pull.countText->traced = false;
  pull.count->setActive(false);
  pull.bestText = &bestText;
  pull.panel = &panel;
}

// The game-over panel with its gift chest; returns the chest panel. Sideways the totals stand in a
// row under the title, the missions across under them and the buttons along the bottom, Run again
// under the right thumb; upright the rows go down the panel, Run again the lowest.
GameObject& addGameOver(World& world, OdulluReklamRandom& gift, const std::vector<MissionDefinition>& missions,
                        std::span<const PowerUp> powerUps) {
  GameObject& holder = world.create("GameOverPopup");
  GameOverPopupScript& popup = holder.add<GameOverPopupScript>();
  popup.oyunPanel = world.find("OyunPanel");
  popup.gizliPanelGameOver = &addImage(world, "gizliPanelGameOver", "shade", kWholeScreen);
  popup.gizliPanelGameOver->setActive(false);
  Panel over = addPanel(world, "gameOverPanel", "GameOverTitle", "Game over", UiPlace{centred(0, 0, 600, 344), centred(0, -21, 344, 530)});
  GameObject& panel = over.root;
  popup.gameOverPanel = &panel;
  // Sideways "New best!" stands in the band beside the title.
  over.title.rect.sideways.size.x = 260;
  // Sideways each title beside its value, the three in a row; upright a row each.
  auto titleAt = [](float sidewaysX, float uprightY) { return UiPlace{centred(sidewaysX, 96, 90, 28), centred(-80, uprightY, 140, 30)}; };
  auto valueAt = [](float sidewaysX, float uprightY) { return UiPlace{centred(sidewaysX + 92, 96, 90, 28), centred(70, uprightY, 140, 30)}; };
  popup.scoreText = &addTotal(world, "GameOverScore", "Score", titleAt(-240, 142), valueAt(-240, 142), panel);
  Label& best = addTotal(world, "GameOverBest", "Best", titleAt(-50, 112), valueAt(-50, 112), panel);
  best.traced = false;
  popup.coinText = &addTotal(world, "GameOverCoin", "Coins", titleAt(140, 82), valueAt(140, 82), panel);
  GameObject& giftButton = addIconButton(world, "GameOverGiftButton", "Gift ad", "icon-watch", gift, "OdulluReklamgoster",
                                         {centred(72, -138, 130, 56), centred(0, -124, 300, 52)}, &panel);
  gift.buttons.push_back(giftButton.get<Button>());
  addButton(world, "GameOverMenuButton", "Menu", popup, "ChangeToMainMenu", {centred(-215, -138, 130, 56), centred(-78, -184, 148, 52)}, &panel);
  addButton(world, "GameOverKarakterButton", "Characters", popup, "ChangeToKarakterMenu",
            {centred(-72, -138, 130, 56), centred(78, -184, 148, 52)}, &panel);
  GameObject& again = addIconButton(world, "RestartButton", "Run again", "icon-play", popup, "RestartGame",
                                    {centred(215, -138, 130, 56), centred(0, -250, 300, 60)}, &panel);
  again.get<Button>()->face = ButtonFace::Primary;
  addMissionTracker(world, missions, powerUps, panel);
  Label& newBest = addLabel(world, "GameOverNewBest", "New best!", {centred(210, 144, 140, 28), centred(0, 172, 200, 26)}, &panel);
  newBest.fontSize = 22;
  newBest.outline = 1;
  newBest.color = Vec4{1.0f, 0.80f, 0.15f, 1};
  newBest.gameObject().setActive(false);
  // An assist run has no best to beat: its mark takes the same place.
  Label& assisted = addLabel(world, "GameOverAssisted", "Assisted run", {centred(215, 104, 140, 30), centred(0, 222, 200, 28)}, &panel);
  assisted.fontSize = 22;
  assisted.gameObject().setActive(false);
  HudDetails& details = *world.find("HudDetails")->get<HudDetails>();
  details.newBest = &newBest.gameObject();
  details.assistMark = &assisted.gameObject();
  panel.setActive(false);
  addPullBack(world, holder, panel, best);
  // Drawn after the panel's own parts, so that it lies over them.
  popup.HediyePanel = &addChest(world);
  GiftPanelSwap& swap = holder.add<GiftPanelSwap>();
  swap.giftPanel = popup.HediyePanel;
  swap.gameOverPanel = &panel;
  return *popup.HediyePanel;
}

// The ads of the run and the game-over panel; returns the gift chest panel.
GameObject& addAds(World& world, GamePlayGUI& gui, const std::vector<MissionDefinition>& missions,
                   std::span<const PowerUp> powerUps) {
  GameObject& holder = world.create("RunAds");
  OdulluReklamRandom& gift = holder.add<OdulluReklamRandom>();
  gift.AndroidOdulluReklamKimligi = kGiftAdUnit;
  gift.logkaydim = &adLog(world, "giftAdLog", 0.5f, UiRect{{0.75f, 0.5f}, {0, 150}, {172, 290}});
  gui.HediyeReklamButton->get<Button>()->bind(gift, "OdulluReklamgoster");
  gift.buttons = {gui.HediyeReklamButton->get<Button>()};
  gecisreklami& interstitial = holder.add<gecisreklami>();
  interstitial.AndroidGecisReklamKimligi = kInterstitialUnit;
  interstitial.logkaydim = &adLog(world, "interstitialAdLog", 0.83f, UiRect{{0.5f, 0.5f}, {0, -150}, {340, 290}});
  gift.HediyePanel = &addGameOver(world, gift, missions, powerUps);
  return *gift.HediyePanel;
}
}  // namespace

std::vector<Button*> addRunScreens(World& world, GamePlayGUI& gui, const std::vector<MissionDefinition>& missions,
                                   std::span<const PowerUp> powerUps) {
  Pause& pause = addPause(world, gui);
  Button& offerClose = addOrb(world);
  GameObject& chest = addAds(world, gui, missions, powerUps);
  Button& settingsClose = addPauseMenu(world, pause);
  // Over the closed chest the back key opens it, as the chest's Close is not there yet.
  GameObject& opened = *chest.child("acikSandik");
  return {&settingsClose, chest.child("kapaliSandik")->get<Button>(), opened.child("HediyeCloseButton")->get<Button>(), &offerClose};
}
