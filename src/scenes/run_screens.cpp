// Run scene screens.
#include "scenes/run_screens.h"

#include "ads/RewardedAdHandler.h"
#include "ads/gecisreklami.h"
#include "economy/Orb.h"
#include "economy/OyunSonuHediye.h"
#include "economy/ShowAdForOrb.h"
#include "economy/counters.h"
#include "platform/audio_source.h"
#include "platform/runtime.h"
#include "scenes/mission_screens.h"
#include "scenes/screen_parts.h"
#include "screens/GameOverPopupScript.h"
#include "screens/GamePlayGUI.h"
#include "screens/MainMenuScreen.h"
#include "screens/PanelToggle.h"
#include "screens/Pause.h"

namespace {
// ---- scene configuration

constexpr const char* kOrbAdUnit = "lanedash-run-orb";
constexpr const char* kGiftAdUnit = "lanedash-run-gift";
constexpr const char* kInterstitialUnit = "lanedash-run-interstitial";

// Above the gift button, in the bottom right corner.
const UiPlace kOrbButtonPlace{UiRect{{1, 0}, {-60, 104}, {100, 64}}, UiRect{{1, 0}, {-56, 104}, {92, 64}}};
const UiPlace kOrbCountPlace{UiRect{{1, 0}, {-60, 82}, {100, 20}}, UiRect{{1, 0}, {-56, 82}, {92, 20}}};

// The three ad logs of the run, side by side in the developer overlay; upright, two above one.
Label& adLog(Runtime& rt, const char* name, float x, UiRect upright) {
  return addDeveloperLog(rt, name, {UiRect{{x, 0.5f}, {0, 20}, {230, 300}}, upright});
}

void addPause(Runtime& rt, GamePlayGUI& gui) {
  GameObject& holder = rt.create("Pause");
  Pause& pause = holder.add<Pause>();
  pause.pauseButton = gui.pauseButton;
  gui.pauseButton->get<Button>()->bind(pause, "OyunuDuraklat");
  // Where the pause button was.
  pause.playButton = &addButton(rt, "playButton", ">", pause, "OyunuDevamEttir", gui.pauseButton->get<Button>()->rect);
  pause.playButton->setActive(false);
}

// The orb button with the orb count on it, and the offer panel shown when no orb is left; returns
// the panel's close button.
Button& addOrb(Runtime& rt) {
  GameObject& holder = rt.create("Orb");
  Orb& orb = holder.add<Orb>();
  orb.orbButton = &addButton(rt, "OrbButton", "Orb", orb, "OrbAktifEt", kOrbButtonPlace);
  orb.orbButton->get<Button>()->focusable = false;
  OrbController& count = holder.add<OrbController>();
  count.orbText = &addLabel(rt, "orbCountText", "", kOrbCountPlace, orb.orbButton);
  count.orbText->fontSize = 14;
  // The button's own word sits above the count.
  orb.orbButton->get<Label>()->rect = UiPlace{UiRect{{1, 0}, {-60, 114}, {100, 28}}, UiRect{{1, 0}, {-56, 114}, {92, 28}}};

  GameObject& offerHolder = rt.create("ShowAdForOrb");
  ShowAdForOrb& offer = offerHolder.add<ShowAdForOrb>();
  GameObject& panel = addImage(rt, "AdsPanel", "panel", UiPlace{centred(0, 0, 560, 240), centred(0, 0, 344, 300)});
  offer.AdsPanel = &panel;
  addLabel(rt, "AdsPanelText", "No orbs left. Watch an ad for one?", {centred(0, 60, 520, 32), centred(0, 96, 324, 32)}, &panel);
  GameObject& watch = addButton(rt, "AdButton", "Watch", offer, "ShowAdsOrb", {centred(-100, -40, 160, 56), centred(0, 14, 220, 56)}, &panel);
  GameObject& close = addButton(rt, "CloseAdsPanelButton", "No thanks", offer, "CloseTheAdsPanel",
                                {centred(100, -40, 160, 56), centred(0, -60, 220, 56)}, &panel);
  panel.setActive(false);

  odullureklamOrb& ad = offerHolder.add<odullureklamOrb>();
  ad.AndroidOdulluReklamKimligi = kOrbAdUnit;
  ad.logkaydim = &adLog(rt, "orbAdLog", 0.17f, UiRect{{0.25f, 0.5f}, {0, 150}, {172, 290}});
  ad.buttons = {watch.get<Button>()};
  return *close.get<Button>();
}

// The chest panel: a closed chest to tap, the opened chest and the nine reward pictures.
GameObject& addChest(Runtime& rt) {
  GameObject& panel = addImage(rt, "HediyePanel", "panel", UiPlace{centred(0, 0, 560, 280), centred(0, 0, 344, 400)});
  OyunSonuHediye& chest = panel.add<OyunSonuHediye>();
  chest.sandikSesi = &rt.create("sandikSesi", &panel).add<AudioSource>("chest", false);
  addLabel(rt, "HediyeText", "Your gift", {centred(0, 100, 400, 36), centred(0, 150, 320, 36)}, &panel).fontSize = 26;
  chest.kapaliSandik = &addButton(rt, "kapaliSandik", "Open the chest", chest, "SandikAc", {centred(0, 14, 220, 80), centred(0, 40, 240, 96)}, &panel);
  chest.acikSandik = &addImage(rt, "acikSandik", "chest-open", UiPlace{centred(0, 24, 120, 70), centred(0, 50, 140, 80)}, &panel);
  chest.acikSandik->setActive(false);
  struct Picture {
    GameObject* OyunSonuHediye::*field;
    const char* name;
    const char* text;
  };
  const Picture pictures[] = {
      {&OyunSonuHediye::AltinResim100, "AltinResim100", "+100 gold"},
      {&OyunSonuHediye::AltinResim150, "AltinResim150", "+150 gold"},
      {&OyunSonuHediye::AltinResim250, "AltinResim250", "+250 gold"},
      {&OyunSonuHediye::AltinResim500, "AltinResim500", "+500 gold"},
      {&OyunSonuHediye::AltinResim750, "AltinResim750", "+750 gold"},
      {&OyunSonuHediye::ElmasResim2, "ElmasResim2", "+2 diamonds"},
      {&OyunSonuHediye::ElmasResim3, "ElmasResim3", "+3 diamonds"},
      {&OyunSonuHediye::ElmasResim5, "ElmasResim5", "+5 diamonds"},
      {&OyunSonuHediye::ElmasResim8, "ElmasResim8", "+8 diamonds"},
  };
  for (const Picture& p : pictures) {
    GameObject& picture = rt.create(p.name, &panel);
    picture.add<Label>(p.text, UiPlace{centred(0, -40, 300, 32), centred(0, -50, 300, 32)}).fontSize = 24;
    picture.setActive(false);
    chest.*p.field = &picture;
  }
  PanelToggle& toggle = panel.add<PanelToggle>();
  toggle.panel = &panel;
  addButton(rt, "HediyeCloseButton", "Close", toggle, "Close", {centred(0, -100, 150, 52), centred(0, -140, 220, 56)}, &panel);
  panel.setActive(false);
  return panel;
}

// The game-over panel with its gift chest; returns the chest panel.
GameObject& addGameOver(Runtime& rt, OdulluReklamRandom& gift, const std::vector<MissionDefinition>& missions) {
  GameObject& holder = rt.create("GameOverPopup");
  GameOverPopupScript& popup = holder.add<GameOverPopupScript>();
  popup.oyunPanel = rt.find("OyunPanel");
  popup.gizliPanelGameOver = &addImage(rt, "gizliPanelGameOver", "shade", kWholeScreen);
  popup.gizliPanelGameOver->setActive(false);
  // Sideways the totals take the left of the panel and its right is kept for a few short lines;
  // upright the lines go between the totals and the buttons.
  GameObject& panel = addImage(rt, "gameOverPanel", "panel", UiPlace{centred(0, 0, 600, 280), centred(0, 0, 344, 480)});
  popup.gameOverPanel = &panel;
  addLabel(rt, "GameOverTitle", "Game over", {centred(0, 104, 400, 40), centred(0, 196, 320, 44)}, &panel).fontSize = 34;
  addLabel(rt, "GameOverScoreTitle", "Score", {centred(-200, 62, 120, 28), centred(-80, 146, 140, 28)}, &panel);
  popup.scoreText = &addLabel(rt, "GameOverScoreText", "", {centred(-80, 62, 120, 28), centred(80, 146, 140, 28)}, &panel);
  addLabel(rt, "GameOverCoinTitle", "Coins", {centred(-200, 30, 120, 28), centred(-80, 112, 140, 28)}, &panel);
  popup.coinText = &addLabel(rt, "GameOverCoinText", "", {centred(-80, 30, 120, 28), centred(80, 112, 140, 28)}, &panel);
  addButton(rt, "RestartButton", "Run again", popup, "RestartGame", {centred(0, -26, 220, 56), centred(0, -10, 260, 56)}, &panel);
  addButton(rt, "GameOverMenuButton", "Menu", popup, "ChangeToMainMenu", {centred(-190, -100, 150, 52), centred(-84, -164, 152, 52)}, &panel);
  addButton(rt, "GameOverKarakterButton", "Characters", popup, "ChangeToKarakterMenu",
            {centred(190, -100, 150, 52), centred(84, -164, 152, 52)}, &panel);
  GameObject& giftButton = addButton(rt, "GameOverGiftButton", "Gift ad", gift, "OdulluReklamgoster",
                                     {centred(0, -100, 150, 52), centred(0, -84, 260, 52)}, &panel);
  gift.buttons.push_back(giftButton.get<Button>());
  addMissionTracker(rt, missions, panel);
  panel.setActive(false);
  // Drawn after the panel's own parts, so that it lies over them.
  popup.HediyePanel = &addChest(rt);
  return *popup.HediyePanel;
}

// The ads of the run and the game-over panel; returns the gift chest panel.
GameObject& addAds(Runtime& rt, GamePlayGUI& gui, const std::vector<MissionDefinition>& missions) {
  GameObject& holder = rt.create("RunAds");
  OdulluReklamRandom& gift = holder.add<OdulluReklamRandom>();
  gift.AndroidOdulluReklamKimligi = kGiftAdUnit;
  gift.logkaydim = &adLog(rt, "giftAdLog", 0.5f, UiRect{{0.75f, 0.5f}, {0, 150}, {172, 290}});
  gui.HediyeReklamButton->get<Button>()->bind(gift, "OdulluReklamgoster");
  gift.buttons = {gui.HediyeReklamButton->get<Button>()};
  gecisreklami& interstitial = holder.add<gecisreklami>();
  interstitial.AndroidGecisReklamKimligi = kInterstitialUnit;
  interstitial.logkaydim = &adLog(rt, "interstitialAdLog", 0.83f, UiRect{{0.5f, 0.5f}, {0, -150}, {340, 290}});
  return addGameOver(rt, gift, missions);
}
}  // namespace

std::vector<Button*> addRunScreens(Runtime& rt, GamePlayGUI& gui, const std::vector<MissionDefinition>& missions) {
  addPause(rt, gui);
  Button& offerClose = addOrb(rt);
  GameObject& chest = addAds(rt, gui, missions);
  return {chest.child("HediyeCloseButton")->get<Button>(), &offerClose};
}
