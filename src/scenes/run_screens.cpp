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
#include "scenes/pause_screen.h"
#include "scenes/screen_parts.h"
#include "screens/ChestOpening.h"
#include "screens/GameOverPopupScript.h"
#include "screens/GiftPanelSwap.h"
#include "screens/HudDetails.h"
#include "screens/GamePlayGUI.h"
#include "screens/MainMenuScreen.h"
#include "screens/PanelToggle.h"
#include "screens/Pause.h"

namespace {
// ---- scene configuration

constexpr const char* kOrbAdUnit = "lanedash-run-orb";
constexpr const char* kGiftAdUnit = "lanedash-run-gift";
constexpr const char* kInterstitialUnit = "lanedash-run-interstitial";

// Anchored to the bottom right corner: the button spans 20 to 160 from the right edge and 105 to
// 195 from the bottom.
const UiRect kOrbButtonRect{{1, 0}, {-90, 150}, {140, 90}};
// Shared by the orb offer and the gift chest panel.
const UiRect kCentrePanel{{0.5f, 0.5f}, {0, 0}, {760, 420}};

UiRect centred(float x, float y, float w, float h) { return UiRect{{0.5f, 0.5f}, {x, y}, {w, h}}; }

// The three ad logs of the run, side by side in the developer overlay.
Label& adLog(Runtime& rt, const char* name, float x) { return addDeveloperLog(rt, name, {x, 0.5f}, {0, 170}); }

// The pause; its resume button is the pause menu's, made last.
Pause& addPause(Runtime& rt, GamePlayGUI& gui) {
  GameObject& holder = rt.create("Pause");
  Pause& pause = holder.add<Pause>();
  // The HUD's pause button must already be set in gui, since the next line dereferences it.
  // pause.playButton stays unset until addPauseMenu fills it.
  pause.pauseButton = gui.pauseButton;
  gui.pauseButton->get<Button>()->bind(pause, "OyunuDuraklat");
  return pause;
}

// The orb button with the orb count on it, and the offer panel shown when no orb is left; returns
// the panel's close button.
Button& addOrb(Runtime& rt) {
  GameObject& holder = rt.create("Orb");
  Orb& orb = holder.add<Orb>();
  orb.orbButton = &addButton(rt, "OrbButton", "Orb", orb, "OrbAktifEt", kOrbButtonRect);
  orb.orbButton->get<Button>()->focusable = false;
  OrbController& count = holder.add<OrbController>();
  // Placed with the button's own anchor, 30 below its centre. As a child of the button it is shown
  // and hidden with it.
  count.orbText = &addLabel(rt, "orbCountText", "", UiRect{{1, 0}, {-90, 120}, {140, 40}}, orb.orbButton);
  count.orbText->fontSize = 24;

  GameObject& offerHolder = rt.create("ShowAdForOrb");
  // The offer sits on a holder of its own, not on the panel, so hiding the panel leaves the
  // component's object active.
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
  // A tap on Watch goes to the offer's ShowAdsOrb; the ad handler is given the same button in its
  // list.
  ad.buttons = {watch.get<Button>()};
  return *close.get<Button>();
}

constexpr Vec4 kChestWood{0.62f, 0.36f, 0.14f, 1};
constexpr Vec4 kChestLid{0.48f, 0.26f, 0.1f, 1};
constexpr Vec4 kChestGold{0.98f, 0.8f, 0.25f, 1};

// A picture of the chest, drawn beneath the button or picture it belongs to.
void chestPart(Runtime& rt, const char* name, UiRect rect, Vec4 color, GameObject& parent) {
  Image& part = *addImage(rt, name, "chest-part", rect, &parent).get<Image>();
  part.color = color;
  // The part must not take taps meant for the chest button it decorates.
  part.passThrough = true;
}

// The closed chest: a tap on it opens it.
GameObject& addClosedChest(Runtime& rt, OyunSonuHediye& chest, GameObject& panel) {
  GameObject& closed = addButton(rt, "kapaliSandik", "Tap to open", chest, "SandikAc", centred(0, -10, 320, 200), &panel);
  // The chest parts below supply the look, so the button itself is plain.
  closed.get<Button>()->plain = true;
  // Moves the caption down from the button's middle to the strip under the chest: the body ends at
  // -10 - 50 = -60 and the caption is centred at -95.
  closed.get<Label>()->rect = centred(0, -95, 320, 50);
  chestPart(rt, "ClosedChestBody", centred(0, -10, 200, 100), kChestWood, closed);
  // The lid spans 35 to 75 and the body -60 to 40, so they overlap by 5 and leave no gap. The
  // lock, 8 to 48, covers the seam.
  chestPart(rt, "ClosedChestLid", centred(0, 55, 220, 40), kChestLid, closed);
  chestPart(rt, "ClosedChestBand", centred(0, 0, 200, 14), kChestGold, closed);
  chestPart(rt, "ClosedChestLock", centred(0, 28, 32, 40), kChestGold, closed);
  return closed;
}

// The opened chest, its glow behind it and its lid above it.
GameObject& addOpenChest(Runtime& rt, ChestOpening& opening, GameObject& panel) {
  // Created before the opened chest so that it comes earlier among the panel's children and lies
  // behind it.
  GameObject& glow = addImage(rt, "ChestGlow", "chest-glow", centred(0, 10, 160, 160), &panel);
  opening.glow = glow.get<Image>();
  // Alpha 0: the glow starts fully transparent as well as inactive, so activating it alone shows
  // nothing until the alpha is raised.
  opening.glow->color = Vec4{1, 0.85f, 0.3f, 0};
  opening.glow->passThrough = true;
  glow.setActive(false);
  GameObject& open = addImage(rt, "acikSandik", "chest-open", centred(0, -10, 200, 100), &panel);
  chestPart(rt, "OpenChestInside", centred(0, 32, 190, 16), Vec4{0.2f, 0.1f, 0.04f, 1}, open);
  chestPart(rt, "OpenChestBand", centred(0, 0, 200, 14), kChestGold, open);
  GameObject& lid = rt.create("OpenChestLid", &open);
  // The same rect and colour as the closed chest's lid, so swapping the two chests does not make
  // the lid jump. It is a child of the opened chest and is hidden along with it.
  opening.lid = &lid.add<Image>("chest-part", centred(0, 55, 220, 40));
  opening.lid->color = kChestLid;
  opening.lid->passThrough = true;
  opening.openChest = &open;
  open.setActive(false);
  return open;
}

// The gold and diamond totals the reward flies into.
Label& addGiftCounter(Runtime& rt, const char* name, const char* sprite, float x, GameObject& panel) {
  // The icon is centred 70 left of its number: for the gold counter at x = -250 it sits at -320,
  // for the diamonds at 300 it sits at 230.
  addImage(rt, (std::string(name) + "Icon").c_str(), sprite, centred(x - 70, 170, 34, 34), &panel).get<Image>()->passThrough = true;
  return addLabel(rt, name, "", centred(x, 170, 120, 50), &panel);
}

// The chest panel: a closed chest to tap, the opened chest and the nine reward pictures.
GameObject& addChest(Runtime& rt) {
  GameObject& panel = addImage(rt, "HediyePanel", "panel", kCentrePanel);
  OyunSonuHediye& chest = panel.add<OyunSonuHediye>();
  // The reward logic and the opening's show are two components on the panel itself, so both belong
  // to an object that starts inactive.
  ChestOpening& opening = panel.add<ChestOpening>();
  chest.sandikSesi = &rt.create("sandikSesi", &panel).add<AudioSource>("chest", false);
  addLabel(rt, "HediyeText", "Your gift", centred(0, 170, 300, 60), &panel);
  // Both counters must exist before the picture loop below, which copies these pointers into the
  // reward list.
  opening.goldText = &addGiftCounter(rt, "HediyeAltinText", "coin-icon", -250, panel);
  opening.diamondText = &addGiftCounter(rt, "HediyeElmasText", "diamond-icon", 300, panel);
  chest.kapaliSandik = &addClosedChest(rt, chest, panel);
  chest.acikSandik = &addOpenChest(rt, opening, panel);
  // One row for each reward picture. The member pointer names the field of OyunSonuHediye to fill,
  // so one loop can set nine separately named fields.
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
    GameObject& picture = rt.create(p.name, &panel);
    // The pictures share one spot, so each starts hidden; two shown together would overlap.
    picture.add<Label>(p.text, centred(0, -95, 500, 60));
    picture.setActive(false);
    // Member access binds tighter than .*, so this reads as chest.*(p.field): the row's field in
    // this chest receives the picture.
    chest.*p.field = &picture;
    // Pairs the picture with the counter for its currency: "+250 gold" goes with goldText, "+5
    // diamonds" with diamondText. A row with the wrong gold flag would be paired with the other
    // total.
    opening.rewards.push_back({&picture, p.gold ? opening.goldText : opening.diamondText});
  }
  PanelToggle& toggle = panel.add<PanelToggle>();
  toggle.panel = &panel;
  // addRunScreens finds this button by its name among the panel's children, so a rename has to be
  // made there too.
  addButton(rt, "HediyeCloseButton", "Close", toggle, "Close", centred(0, -165, 200, 64), &panel);
  opening.flyer = &addLabel(rt, "HediyeFlyer", "", centred(0, -10, 260, 50), &panel);
  opening.flyer->color = kChestGold;
  opening.flyer->gameObject().setActive(false);
  // Hidden last, once the children are in place; the panel's own state then hides the whole chest,
  // whatever each child's state.
  panel.setActive(false);
  return panel;
}

// The game-over panel with its gift chest; returns the chest panel.
GameObject& addGameOver(Runtime& rt, OdulluReklamRandom& gift) {
  GameObject& holder = rt.create("GameOverPopup");
  GameOverPopupScript& popup = holder.add<GameOverPopupScript>();
  // Looked up once and kept, so the HUD's "OyunPanel" has to be created before this runs.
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
  // Runs the same gift ad as the HUD's gift button; both are bound to one handler.
  GameObject& giftButton = addButton(rt, "GameOverGiftButton", "Gift ad", gift, "OdulluReklamgoster", centred(0, -160, 200, 84), &panel);
  // Appended, not assigned: addAds has already put the HUD's gift button in this list, and an
  // assignment would drop it.
  gift.buttons.push_back(giftButton.get<Button>());
  Label& newBest = addLabel(rt, "GameOverNewBest", "New best!", centred(260, 175, 200, 50), &panel);
  newBest.color = Vec4{1.0f, 0.80f, 0.15f, 1};
  // Hidden separately from the panel, so opening the panel does not reveal it. HudDetails gets the
  // pointer on the next line, and its object must already exist.
  newBest.gameObject().setActive(false);
  rt.find("HudDetails")->get<HudDetails>()->newBest = &newBest.gameObject();
  panel.setActive(false);
  // The chest is a separate panel, not a child of the game-over panel, so either can be shown
  // while the other is hidden.
  popup.HediyePanel = &addChest(rt);
  // Placed on the popup's holder because both panels it works with start inactive.
  GiftPanelSwap& swap = holder.add<GiftPanelSwap>();
  swap.giftPanel = popup.HediyePanel;
  swap.gameOverPanel = &panel;
  return *popup.HediyePanel;
}

// The ads of the run and the game-over panel; returns the gift chest panel.
GameObject& addAds(Runtime& rt, GamePlayGUI& gui) {
  GameObject& holder = rt.create("RunAds");
  OdulluReklamRandom& gift = holder.add<OdulluReklamRandom>();
  gift.AndroidOdulluReklamKimligi = kGiftAdUnit;
  gift.logkaydim = &adLog(rt, "giftAdLog", 0.5f);
  gui.HediyeReklamButton->get<Button>()->bind(gift, "OdulluReklamgoster");
  // Starts the list with the HUD button. This has to come before addGameOver, which appends the
  // second one.
  gift.buttons = {gui.HediyeReklamButton->get<Button>()};
  gecisreklami& interstitial = holder.add<gecisreklami>();
  interstitial.AndroidGecisReklamKimligi = kInterstitialUnit;
  // The three logs stand at 0.17, 0.5 and 0.83 of the width, about the middle of each third.
  interstitial.logkaydim = &adLog(rt, "interstitialAdLog", 0.83f);
  return addGameOver(rt, gift);
}
}  // namespace

// Builds the run's screens on top of an existing HUD: gui's buttons, "OyunPanel" and "HudDetails"
// must be there already. The order matters: addPauseMenu looks up the "GameOverPopup" that addAds
// creates, and it needs the Pause made first.
std::vector<Button*> addRunScreens(Runtime& rt, GamePlayGUI& gui) {
  Pause& pause = addPause(rt, gui);
  Button& offerClose = addOrb(rt);
  GameObject& chest = addAds(rt, gui);
  Button& settingsClose = addPauseMenu(rt, pause);
  // The close buttons of the settings, the gift chest and the orb offer, in that order. The
  // pointers refer to components in the runtime's objects, so they are valid no longer than those
  // objects.
  return {&settingsClose, chest.child("HediyeCloseButton")->get<Button>(), &offerClose};
}
