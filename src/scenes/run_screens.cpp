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

const UiRect kPlayButtonRect{{1, 1}, {-60, -130}, {80, 80}};
const UiRect kOrbButtonRect{{1, 0}, {-90, 150}, {140, 90}};
const UiRect kCentrePanel{{0.5f, 0.5f}, {0, 0}, {760, 420}};

UiRect centred(float x, float y, float w, float h) { return UiRect{{0.5f, 0.5f}, {x, y}, {w, h}}; }

// The three ad logs of the run, side by side in the developer overlay.
Label& adLog(Runtime& rt, const char* name, float x) { return addDeveloperLog(rt, name, {x, 0.5f}, {0, 170}); }

void addPause(Runtime& rt, GamePlayGUI& gui) {
  GameObject& holder = rt.create("Pause");
  Pause& pause = holder.add<Pause>();
  pause.pauseButton = gui.pauseButton;
  gui.pauseButton->get<Button>()->bind(pause, "OyunuDuraklat");
  pause.playButton = &addButton(rt, "playButton", ">", pause, "OyunuDevamEttir", kPlayButtonRect);
  pause.playButton->setActive(false);
}

// The orb button with the orb count on it, and the offer panel shown when no orb is left; returns
// the panel's close button.
Button& addOrb(Runtime& rt) {
  GameObject& holder = rt.create("Orb");
  Orb& orb = holder.add<Orb>();
  orb.orbButton = &addButton(rt, "OrbButton", "Orb", orb, "OrbAktifEt", kOrbButtonRect);
  orb.orbButton->get<Button>()->focusable = false;
  OrbController& count = holder.add<OrbController>();
  count.orbText = &addLabel(rt, "orbCountText", "", UiRect{{1, 0}, {-90, 120}, {140, 40}}, orb.orbButton);
  count.orbText->fontSize = 24;

  GameObject& offerHolder = rt.create("ShowAdForOrb");
  ShowAdForOrb& offer = offerHolder.add<ShowAdForOrb>();
  GameObject& panel = addImage(rt, "AdsPanel", "panel", kCentrePanel);
  offer.AdsPanel = &panel;
  addLabel(rt, "AdsPanelText", "No orbs left. Watch an ad for one?", centred(0, 90, 700, 60), &panel);
  GameObject& watch = addButton(rt, "AdButton", "Watch", offer, "ShowAdsOrb", centred(-150, -60, 240, 80), &panel);
  GameObject& close = addButton(rt, "CloseAdsPanelButton", "No thanks", offer, "CloseTheAdsPanel", centred(150, -60, 240, 80), &panel);
  panel.setActive(false);

  odullureklamOrb& ad = offerHolder.add<odullureklamOrb>();
  ad.AndroidOdulluReklamKimligi = kOrbAdUnit;
  ad.logkaydim = &adLog(rt, "orbAdLog", 0.17f);
  ad.buttons = {watch.get<Button>()};
  return *close.get<Button>();
}

// The chest panel: a closed chest to tap, the opened chest and the nine reward pictures.
GameObject& addChest(Runtime& rt) {
  GameObject& panel = addImage(rt, "HediyePanel", "panel", kCentrePanel);
  OyunSonuHediye& chest = panel.add<OyunSonuHediye>();
  chest.sandikSesi = &rt.create("sandikSesi", &panel).add<AudioSource>("chest", false);
  addLabel(rt, "HediyeText", "Your gift", centred(0, 150, 600, 60), &panel);
  chest.kapaliSandik = &addButton(rt, "kapaliSandik", "Open the chest", chest, "SandikAc", centred(0, 20, 320, 140), &panel);
  chest.acikSandik = &addImage(rt, "acikSandik", "chest-open", centred(0, 40, 200, 120), &panel);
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
    picture.add<Label>(p.text, centred(0, -60, 500, 60));
    picture.setActive(false);
    chest.*p.field = &picture;
  }
  PanelToggle& toggle = panel.add<PanelToggle>();
  toggle.panel = &panel;
  addButton(rt, "HediyeCloseButton", "Close", toggle, "Close", centred(0, -160, 200, 64), &panel);
  panel.setActive(false);
  return panel;
}

// The game-over panel with its gift chest; returns the chest panel.
GameObject& addGameOver(Runtime& rt, OdulluReklamRandom& gift) {
  GameObject& holder = rt.create("GameOverPopup");
  GameOverPopupScript& popup = holder.add<GameOverPopupScript>();
  popup.oyunPanel = rt.find("OyunPanel");
  popup.gizliPanelGameOver = &addImage(rt, "gizliPanelGameOver", "shade", UiRect{{0.5f, 0.5f}, {0, 0}, {1280, 720}});
  popup.gizliPanelGameOver->setActive(false);
  GameObject& panel = addImage(rt, "gameOverPanel", "panel", centred(0, 0, 760, 470));
  popup.gameOverPanel = &panel;
  addLabel(rt, "GameOverTitle", "Game over", centred(0, 175, 600, 70), &panel).fontSize = 56;
  addLabel(rt, "GameOverScoreTitle", "Score", centred(-140, 100, 240, 50), &panel);
  popup.scoreText = &addLabel(rt, "GameOverScoreText", "", centred(140, 100, 240, 50), &panel);
  addLabel(rt, "GameOverCoinTitle", "Coins", centred(-140, 45, 240, 50), &panel);
  popup.coinText = &addLabel(rt, "GameOverCoinText", "", centred(140, 45, 240, 50), &panel);
  addButton(rt, "RestartButton", "Run again", popup, "RestartGame", centred(0, -50, 300, 84), &panel);
  addButton(rt, "GameOverMenuButton", "Menu", popup, "ChangeToMainMenu", centred(-250, -160, 220, 84), &panel);
  addButton(rt, "GameOverKarakterButton", "Characters", popup, "ChangeToKarakterMenu", centred(250, -160, 220, 84), &panel);
  GameObject& giftButton = addButton(rt, "GameOverGiftButton", "Gift ad", gift, "OdulluReklamgoster", centred(0, -160, 200, 84), &panel);
  gift.buttons.push_back(giftButton.get<Button>());
  panel.setActive(false);
  popup.HediyePanel = &addChest(rt);
  return *popup.HediyePanel;
}

// The ads of the run and the game-over panel; returns the gift chest panel.
GameObject& addAds(Runtime& rt, GamePlayGUI& gui) {
  GameObject& holder = rt.create("RunAds");
  OdulluReklamRandom& gift = holder.add<OdulluReklamRandom>();
  gift.AndroidOdulluReklamKimligi = kGiftAdUnit;
  gift.logkaydim = &adLog(rt, "giftAdLog", 0.5f);
  gui.HediyeReklamButton->get<Button>()->bind(gift, "OdulluReklamgoster");
  gift.buttons = {gui.HediyeReklamButton->get<Button>()};
  gecisreklami& interstitial = holder.add<gecisreklami>();
  interstitial.AndroidGecisReklamKimligi = kInterstitialUnit;
  interstitial.logkaydim = &adLog(rt, "interstitialAdLog", 0.83f);
  return addGameOver(rt, gift);
}
}  // namespace

std::vector<Button*> addRunScreens(Runtime& rt, GamePlayGUI& gui) {
  addPause(rt, gui);
  Button& offerClose = addOrb(rt);
  GameObject& chest = addAds(rt, gui);
  return {chest.child("HediyeCloseButton")->get<Button>(), &offerClose};
}
