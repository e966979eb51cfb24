// The ad network and the ad handlers: event sequences, log texts, rewards, the interstitial's
// request cycle and retry delay, and the orb button, offer and market.
#include <algorithm>
#include <functional>
#include <memory>

#include "ads/RewardedAdHandler.h"
#include "ads/ad_log.h"
#include "ads/gecisreklami.h"
#include "economy/Orb.h"
#include "economy/counters.h"
#include "game_fixture.h"
#include "player/PlayerCollisionDetector.h"
#include "player/PlayerScript.h"
#include "screens/pause/Pause.h"

namespace {
constexpr const char* kLoaded = "Reklam yüklendi\n";
constexpr const char* kOpened = "Reklam Açıldı\n";
constexpr const char* kFailedToShow = "Reklam açılamadı\n";
// Type and amount are the same for each rewarded handler tested here. The gain of 500, 5 or 1 is
// the handler's own and does not show in this line.
constexpr const char* kReward = "Ödülün türü Reward Ödülün Miktarı 1 \n";
constexpr const char* kClosed = "Reklam kapatıldı\n";

// Handlers on their own object in an empty scene, with their log labels.
struct Ads : GameFixture {
  void SetUp() override { open("KarakterScene"); }
  template <class Handler>
  Handler& handler() {
    GameObject& o = rt.create("handler");
    Handler& h = o.add<Handler>();
    h.logkaydim = &o.add<Label>();
    return h;
  }
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
  // The 500-gold ad on screen, watched from its start, with no gold yet.
  odullureklam& goldAdShown() {
    store.setInt("Coins", 0);
    ToplamAltin::UpdateCoins();
    odullureklam& h = handler<odullureklam>();
    seconds(1);
    h.OdulluReklamgoster();
    frames(1);
    return h;
  }
  // The ad closed and its handler gone, for the next case.
  void endAd(Component& handler) {
    rt.ads().close();
    rt.destroy(handler.gameObject());
    frames(1);
  }
  size_t count(const std::string& text) {
    std::string all = traceSinceLastRead();
    size_t n = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  }
};
}  // namespace

TEST_F(Ads, EachRewardedHandlerGrantsItsOwnRewardOnceWatchedToTheEnd) {
  struct Case {
    std::function<RewardedAdHandler&(Ads&)> make;
    const char* key;
    int gain;
  };
  const Case cases[] = {
      {[](Ads& t) -> RewardedAdHandler& { return t.handler<odullureklam>(); }, "Coins", 500},
      {[](Ads& t) -> RewardedAdHandler& { return t.handler<OdulluReklam500Altin>(); }, "Coins", 500},
      {[](Ads& t) -> RewardedAdHandler& { return t.handler<odullureklam5Elmas>(); }, "Elmas", 5},
      {[](Ads& t) -> RewardedAdHandler& { return t.handler<odullureklamOrb>(); }, "ToplamOrb", 1},
  };
  for (const Case& c : cases) {
    // Starting from 7 instead of 0 tells adding a reward from overwriting the total. The store is
    // written directly, so the counters are updated before the handler adds to them.
    store.setInt(c.key, 7);
    ToplamAltin::UpdateCoins();
    ElmasControl::UpdateElmaslar();
    OrbController::UpdateOrb();
    RewardedAdHandler& h = c.make(*this);
    frames(1);
    // The first frame has sent the request, but its answer is still pending. This press must also
    // leave the log alone: the text compared after the load is the loaded line and nothing else.
    h.OdulluReklamgoster();
    EXPECT_EQ(rt.ads().onScreen(), nullptr) << c.key << ": not loaded yet, nothing shown";
    seconds(0.6);
    EXPECT_EQ(h.logkaydim->text(), kLoaded);
    h.OdulluReklamgoster();
    frames(1);
    ASSERT_NE(rt.ads().onScreen(), nullptr);
    EXPECT_EQ(store.getInt(c.key), 7) << "no reward before the end";
    // The ad counts down for 5 s, so 5.1 s passes its end while the ad is still on screen. The
    // reward is therefore checked before close(), and checked again after it to catch a second
    // grant.
    seconds(5.1);
    EXPECT_EQ(store.getInt(c.key), 7 + c.gain) << c.key << ": the countdown's end is the reward";
    rt.ads().close();
    EXPECT_EQ(store.getInt(c.key), 7 + c.gain) << c.key << ": once";
    EXPECT_EQ(h.logkaydim->text(), std::string(kLoaded) + kOpened + kReward + kClosed);
  }
}

TEST_F(Ads, EventSequencesOfOneShowing) {
  struct Case {
    const char* name;
    AdSettings::Fill fill;
    bool finish;  // watch to the end, or close early
    std::string log;
    int gold;
  };
  // A rewarded ad that finds no fill writes nothing to the log, so its expected text is empty. One
  // that fails to show has loaded first, so it has two lines.
  const Case cases[] = {
      {"watched", AdSettings::Fill::Fill, true, std::string(kLoaded) + kOpened + kReward + kClosed, 500},
      {"closed early", AdSettings::Fill::Fill, false, std::string(kLoaded) + kOpened + kClosed, 0},
      {"fails to show", AdSettings::Fill::FailToShow, true, std::string(kLoaded) + kFailedToShow, 0},
      {"no fill", AdSettings::Fill::NoFill, true, "", 0},
  };
  for (const Case& c : cases) {
    store.setInt("Coins", 0);
    ToplamAltin::UpdateCoins();
    // The settings must be in place before the handler's first frame, when it sends its request.
    // They give an answer after 0.5 s and a countdown of 5 s.
    rt.ads().configure({c.fill, 0.5, 5});
    odullureklam& h = handler<odullureklam>();
    seconds(1);
    h.OdulluReklamgoster();
    frames(1);
    if (c.finish) {
      // finish() brings the reward and the close at once, without waiting out the countdown. In
      // the last two cases no ad is up, and the call must change nothing.
      rt.ads().finish();
    } else {
      // Two seconds is short of the 5 s countdown, so this close must bring no reward.
      seconds(2);
      rt.ads().close();
    }
    frames(1);
    EXPECT_EQ(h.logkaydim->text(), c.log) << c.name;
    EXPECT_EQ(store.getInt("Coins"), c.gold) << c.name;
    EXPECT_EQ(rt.ads().onScreen(), nullptr) << c.name;
  }
}

// The button of a rewarded ad is pressable exactly while an ad is loaded; otherwise it is disabled
// and says why. After each showing, whatever its end, the next ad is asked for.
TEST_F(Ads, ARewardedAdButtonShowsTheAdsStateAndTheNextAdIsAskedForAfterEachShowing) {
  using Fill = AdSettings::Fill;
  struct Case {
    const char* name;
    Fill fill;
    bool finish;       // watch to the end, or close early
    bool shown;        // the press puts an ad on screen
    size_t requests;   // asked for after the showing
    const char* after; // the button's text right after it
  };
  // Without fill the press finds nothing to show and asks for nothing, so the button keeps the
  // no-ad text. In the other cases a new request is under way, hence the loading text.
  const Case cases[] = {
      {"finished", Fill::Fill, true, true, 1, RewardedAdHandler::kLoadingText},
      {"closed early", Fill::Fill, false, true, 1, RewardedAdHandler::kLoadingText},
      {"fails to show", Fill::FailToShow, true, false, 1, RewardedAdHandler::kLoadingText},
      {"no fill", Fill::NoFill, true, false, 0, RewardedAdHandler::kNoAdText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.ads().configure({c.fill, 0.5, 5});
    odullureklam& h = handler<odullureklam>();
    // The button is a child of the handler's object, so destroying that object at the end of the
    // case removes both.
    GameObject& shown = rt.create("button", &h.gameObject());
    Button& button = shown.add<Button>();
    Label& text = shown.add<Label>("Ad: +500 gold");
    button.bind(h, "OdulluReklamgoster");
    h.buttons = {&button};
    frames(1);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(text.text(), RewardedAdHandler::kLoadingText) << "before the first answer";
    seconds(0.6);
    // An ad that will fail to show still loads, so for FailToShow the button is pressable just as
    // for Fill.
    bool filled = c.fill != Fill::NoFill;
    EXPECT_EQ(button.interactable, filled);
    EXPECT_EQ(text.text(), filled ? "Ad: +500 gold" : RewardedAdHandler::kNoAdText);
    // Drops the handler's first request from the trace, so the count below holds only requests
    // made after the press.
    traceSinceLastRead();
    button.press();
    frames(1);
    ASSERT_EQ(rt.ads().onScreen() != nullptr, c.shown);
    if (c.shown) c.finish ? rt.ads().finish() : rt.ads().close();
    frames(1);
    EXPECT_EQ(count("\"what\":\"request\""), c.requests);
    EXPECT_FALSE(button.interactable) << "nothing loaded right after the showing";
    EXPECT_EQ(text.text(), c.after);
    seconds(0.6);
    EXPECT_EQ(button.interactable, filled) << "the next ad is in";
    EXPECT_EQ(text.text(), filled ? "Ad: +500 gold" : RewardedAdHandler::kNoAdText);
    // A handler left alive could go on sending requests, which would be counted in the next case.
    rt.destroy(h.gameObject());
    frames(1);
  }
}

// The gift chest is once per run, so is its ad: a closed gift ad asks for no other, while one that
// failed to show is asked for again.
TEST_F(Ads, TheGiftAdIsOncePerRun) {
  struct Case {
    AdSettings::Fill fill;
    size_t requests;
    bool pressable;
  };
  // After a showing that was closed, no request follows and the button stays disabled. After a
  // failed showing one request follows, and its ad makes the button pressable again.
  for (Case c : {Case{AdSettings::Fill::Fill, 0, false}, Case{AdSettings::Fill::FailToShow, 1, true}}) {
    rt.ads().configure({c.fill, 0.5, 5});
    OdulluReklamRandom& gift = handler<OdulluReklamRandom>();
    GameObject& shown = rt.create("button", &gift.gameObject());
    Button& button = shown.add<Button>();
    shown.add<Label>("Gift ad");
    gift.buttons = {&button};
    seconds(1);
    traceSinceLastRead();
    gift.OdulluReklamgoster();
    frames(1);
    rt.ads().finish();
    // One second is longer than the 0.5 s answer, so a new ad, if asked for, has loaded before the
    // button is checked.
    seconds(1);
    EXPECT_EQ(count("\"what\":\"request\""), c.requests);
    EXPECT_EQ(button.interactable, c.pressable);
    rt.destroy(gift.gameObject());
    frames(1);
  }
}

namespace {
// What a player does to the ad on screen, in the frame's input phase.
using Action = std::function<void(Ads&)>;
Action tapAt(ScreenRect (UiLayout::*button)() const) {
  return [button](Ads& t) { t.rt.input().tap((t.rt.inputDispatch().layout().*button)().centre()); };
}
Action key(Key k) {
  return [k](Ads& t) { t.rt.input().pressKey(k); };
}
Action pad(PadButton b) {
  return [b](Ads& t) { t.rt.input().pressPad(b); };
}
}  // namespace

// Before its reward, the ad's Close and the back key ask "Close the ad and lose the reward?";
// Close anyway closes it without the reward, Keep watching (or the back key again) goes back to
// it. Enter, Space and A close it only once it has been watched. Past its end nothing asks.
TEST_F(Ads, ClosingARewardedAdBeforeItsRewardAsksFirst) {
  const Action close = tapAt(&UiLayout::adCloseButton), anyway = tapAt(&UiLayout::adCloseAnyway),
               keepWatching = tapAt(&UiLayout::adKeepWatching);
  struct Case {
    const char* name;
    bool watched;  // to the end before the actions
    std::vector<Action> actions;
    bool shown, asking;
    int gold;
  };
  const Case cases[] = {
      {"a tap on Close", false, {close}, true, true, 0},
      {"the back key", false, {key(Key::Escape)}, true, true, 0},
      {"the pad's B", false, {pad(PadButton::B)}, true, true, 0},
      {"Enter", false, {key(Key::Enter)}, true, false, 0},
      {"the pad's A", false, {pad(PadButton::A)}, true, false, 0},
      {"Close, then Close anyway", false, {close, anyway}, false, false, 0},
      {"the back key, Left and Enter", false, {key(Key::Escape), key(Key::Left), key(Key::Enter)}, false, false, 0},
      {"the pad's B, Left and A", false, {pad(PadButton::B), pad(PadButton::Left), pad(PadButton::A)}, false, false, 0},
      {"Close, then Keep watching", false, {close, keepWatching}, true, false, 0},
      {"the back key twice", false, {key(Key::Escape), key(Key::Escape)}, true, false, 0},
      {"the back key, then Enter on Keep watching", false, {key(Key::Escape), key(Key::Enter)}, true, false, 0},
      {"Close, Left and Right, then Enter", false, {close, key(Key::Left), key(Key::Right), key(Key::Enter)}, true, false, 0},
      {"Close, then a tap where it was", false, {close, close}, true, true, 0},
      {"watched, a tap on Close", true, {close}, false, false, 500},
      {"watched, the back key", true, {key(Key::Escape)}, false, false, 500},
      {"watched, Enter", true, {key(Key::Enter)}, false, false, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    odullureklam& h = goldAdShown();
    if (c.watched) seconds(5.1);
    for (const Action& a : c.actions) {
      a(*this);
      frames(1);
    }
    const AdOnScreen* ad = rt.ads().onScreen();
    ASSERT_EQ(ad != nullptr, c.shown);
    if (ad) {
      EXPECT_EQ(ad->asking, c.asking);
    }
    EXPECT_EQ(store.getInt("Coins"), c.gold);
    endAd(h);
  }
}

// While the question is up the ad waits: its countdown goes on only once the player keeps watching.
TEST_F(Ads, TheCountdownWaitsWhileTheAdAsks) {
  goldAdShown();
  seconds(2);
  rt.ads().askToClose();
  double left = rt.ads().onScreen()->secondsLeft;
  seconds(10);
  EXPECT_EQ(rt.ads().onScreen()->secondsLeft, left);
  EXPECT_EQ(store.getInt("Coins"), 0);
  rt.ads().keepWatching();
  seconds(left + 0.1);
  EXPECT_EQ(store.getInt("Coins"), 500);
}

// An interstitial has no reward to lose: its Close and the back key close it at once.
TEST_F(Ads, AnInterstitialClosesWithoutAsking) {
  for (const Action& leave : {tapAt(&UiLayout::adCloseButton), key(Key::Escape)}) {
    gecisreklami& ad = handler<gecisreklami>();
    seconds(1);
    ad.GameOver();
    frames(1);
    ASSERT_NE(rt.ads().onScreen(), nullptr);
    leave(*this);
    frames(1);
    EXPECT_EQ(rt.ads().onScreen(), nullptr);
    endAd(ad);
  }
}

// The countdown runs on the real time the front end measured, however little of it the game's
// steps took; its end reaches the game in the next frame's input phase, where a recording keeps
// it. A replay counts on its steps' own time, which ends no countdown sooner than the recording,
// and takes the end among its own events, which a recording of the session leaves out.
TEST_F(Ads, TheCountdownRunsOnTheTimeWatched) {
  struct Case {
    const char* name;
    bool replaying;
    int rewardedAfter;  // steps of 1/60 s, each after a second of real time
    std::vector<InputEvent::Kind> recorded;
  };
  for (Case c : {Case{"live", false, 6, {InputEvent::Kind::AdWatched}}, Case{"in a replay", true, 301, {}}}) {
    SCOPED_TRACE(c.name);
    odullureklam& h = goldAdShown();
    if (c.replaying) rt.input().startReplay(rt.inputDispatch().layout().viewport());
    std::vector<InputEvent::Kind> taken;
    rt.setInputListener([&taken](const InputEvent& e) { taken.push_back(e.kind); });
    int steps = 0;
    while (store.getInt("Coins") == 0 && steps < 1000) {
      rt.step(kDt, 1.0);
      ++steps;
    }
    rt.setInputListener(nullptr);
    rt.input().endReplay();
    EXPECT_EQ(steps, c.rewardedAfter);
    EXPECT_EQ(taken, c.recorded);
    endAd(h);
  }
}

// The object is destroyed after the first frame has sent the request and before the answer is due.
// The second that follows would show the loaded event if the request had outlived its handler.
TEST_F(Ads, AnEndedHandlerHearsNothingMore) {
  odullureklam& h = handler<odullureklam>();
  frames(1);
  rt.destroy(h.gameObject());
  seconds(1);
  EXPECT_EQ(count("\"what\":\"loaded\""), 0u) << "the pending answer went with its handler";
}

TEST_F(Ads, TheInterstitialKeepsItselfSupplied) {
  gecisreklami& ad = handler<gecisreklami>();
  frames(1);
  EXPECT_EQ(count("\"format\":\"interstitial\",\"what\":\"request\""), 1u);
  seconds(1);
  ad.GameOver();
  frames(1);
  ASSERT_NE(rt.ads().onScreen(), nullptr);
  rt.ads().finish();
  // The count starts after the one above, so it covers loading, showing and closing together: only
  // one request may come from all three.
  EXPECT_EQ(count("\"format\":\"interstitial\",\"what\":\"request\""), 1u) << "a closed ad asks for the next";
  EXPECT_EQ(ad.logkaydim->text(), std::string(kLoaded) + kOpened + kClosed);
  // Lets the first handler's next ad arrive while ads still fill. With no request of its own
  // pending, it adds nothing to the count made for the second handler.
  seconds(1);
  traceSinceLastRead();
  rt.ads().configure({AdSettings::Fill::NoFill, 0.5, 5});
  gecisreklami& empty = handler<gecisreklami>();
  frames(1);
  // Drops the second handler's own first request. Its answer is still pending when ReklamiAc() is
  // called, so no ad is loaded.
  traceSinceLastRead();
  empty.ReklamiAc();
  EXPECT_EQ(count("\"what\":\"request\""), 2u) << "nothing loaded: the show asks, then ReklamiAc asks again";
}

TEST_F(Ads, AFailedInterstitialLoadIsRetriedAfterADoublingDelayEvenWhenPaused) {
  rt.ads().configure({AdSettings::Fill::NoFill, 0.5, 5});
  // With game time stopped, the retries can come only if the delay runs on unscaled time.
  rt.setTimeScale(0);
  traceSinceLastRead();
  gecisreklami& ad = handler<gecisreklami>();
  // A request on the first frame, its answer 0.5 s later; then a retry 1, 2, 4, ..., 60 s after
  // each answer.
  std::vector<double> requestTimes;
  // 240 s is enough for the gaps checked: they add up to 126.5 s, so the eighth request comes well
  // before the end. Stepping one frame at a time dates each request to its frame.
  for (int i = 0; i < 60 * 240; ++i) {
    rt.step(kDt);
    if (count("\"what\":\"request\"")) requestTimes.push_back(rt.time().unscaledTime);
  }
  // Each gap is the 0.5 s answer plus the delay: 0.5 + 1 = 1.5, then 0.5 + 2 = 2.5. The last delay
  // is 60 s where doubling would give 64, so it also checks the upper limit.
  const double wantGaps[] = {1.5, 2.5, 4.5, 8.5, 16.5, 32.5, 60.5};
  ASSERT_GE(requestTimes.size(), std::size(wantGaps) + 1);
  for (size_t i = 0; i < std::size(wantGaps); ++i) {
    EXPECT_NEAR(requestTimes[i + 1] - requestTimes[i], wantGaps[i], 2 * kDt) << "retry " << i;
  }
  EXPECT_EQ(ad.logkaydim->text().find("Reklam yüklenemedi\n"), 0u);
  rt.ads().configure({AdSettings::Fill::Fill, 0.5, 5});
  // The retry already scheduled can be up to 60 s away, so 70 s covers it and the 0.5 s answer.
  seconds(70);
  // The whole log must be this one line, so the failure lines written before the load are gone.
  EXPECT_TRUE(ad.logkaydim->text() == kLoaded) << "a load ends the retries";
  rt.ads().configure({AdSettings::Fill::NoFill, 0.5, 5});
  ad.RequestGecis();
  // Drops the request just made by hand. Its failure comes after 0.5 s and the retry 1 s later, at
  // 1.5 s, just inside the 1.6 s. A delay still at its longest would give a count of 0.
  traceSinceLastRead();
  seconds(1.6);
  EXPECT_EQ(count("\"what\":\"request\""), 1u) << "the delay starts again from 1 s";
  rt.setTimeScale(1);
}

TEST(AdLog, KeepsItsLastTwentyLines) {
  MemoryStore store;
  Runtime rt(store, 1);
  Label& label = rt.create("log").add<Label>();
  for (int i = 0; i < 30; ++i) appendAdLog(label, "line " + std::to_string(i) + "\n");
  std::string want;
  for (int i = 10; i < 30; ++i) want += "line " + std::to_string(i) + "\n";
  EXPECT_EQ(label.text(), want);
  appendAdLog(label, "Ödülün türü x Ödülün Miktarı 1 \n");
  EXPECT_EQ(label.text().substr(0, 8), "line 11\n");
}

namespace {
// The run scene with a stored orb count, the run started.
struct Orbs : GameFixture {
  // The count is stored before the scene opens, so the scene starts with it.
  void start(int orbs) {
    store.setInt("ToplamOrb", orbs);
    open("Game Play");
    press("tapToStart");
    frames(2);
  }
  PlayerScript& runner() { return *PlayerScript::instance; }
};
}  // namespace

TEST_F(Orbs, AnOrbRaisesAShieldThatAbsorbsExactlyOneDeadlyContact) {
  start(1);
  // The lane is set directly so that the push has a known result: the absorbed contact moves the
  // runner from lane 2 to lane 1.
  runner().currentLane = 2;
  press("OrbButton");
  EXPECT_TRUE(runner().isOrbActive);
  EXPECT_TRUE(runner().isOrbTrueOldumu);
  EXPECT_TRUE(runner().orb->activeSelf());
  EXPECT_FALSE(rt.find("OrbButton")) << "hidden after a use";
  EXPECT_EQ(store.getInt("ToplamOrb"), 0);
  runnerTouches("Train");
  EXPECT_EQ(Game::gameState, GameState::Playing);
  EXPECT_EQ(runner().currentLane, 1) << "pushed aside from lane 2";
  EXPECT_FALSE(runner().isOrbActive);
  // The first contact used up the shield, so this second one must end the run.
  runnerTouches("SmallBarigade");
  EXPECT_EQ(Game::gameState, GameState::GameOver);
}

TEST_F(Orbs, WithNoOrbTheButtonFreezesTheRunBehindTheOffer) {
  start(0);
  press("OrbButton");
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_TRUE(rt.find("AdsPanel"));
  EXPECT_FALSE(runner().isOrbActive);
  // A press without an orb must not take the count below zero.
  EXPECT_EQ(store.getInt("ToplamOrb"), 0);
  press("CloseAdsPanelButton");
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_FALSE(rt.find("AdsPanel"));
}

TEST_F(Orbs, PauseHidesTheOrbButtonAndResumeShowsItOnlyIfNoOrbWasUsed) {
  start(1);
  press("pauseButton");
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_FALSE(rt.find("OrbButton"));
  Pause::instance->OyunuDevamEttir();
  EXPECT_EQ(rt.time().timeScale, 1);
  ASSERT_TRUE(rt.find("OrbButton"));
  // The first pause came before an orb was used, so the button returned. From here the orb is
  // used, and the same pause and resume must leave it hidden.
  press("OrbButton");
  press("pauseButton");
  Pause::instance->OyunuDevamEttir();
  EXPECT_FALSE(rt.find("OrbButton"));
  EXPECT_EQ(Game::gameState, GameState::Playing) << "a pause changes no state";
}

TEST_F(Orbs, TheMarketSellsForGoldOrDiamondsAndRefusesTooLittle) {
  struct Case {
    const char* button;
    int coins, diamonds;
    int wantCoins, wantDiamonds, wantOrbs;
  };
  const Case cases[] = {
      {"OrbGoldButton", 500, 0, 0, 0, 1},   {"OrbGoldButton", 499, 9, 499, 9, 0},
      {"OrbDiamondButton", 0, 3, 0, 0, 5},  {"OrbDiamondButton", 800, 2, 800, 2, 0},
  };
  for (const Case& c : cases) {
    store.setInt("Coins", c.coins);
    store.setInt("Elmas", c.diamonds);
    store.setInt("ToplamOrb", 0);
    open("MenuScene");
    press("ShopButton");
    press("MarketButton");
    press("ToDiamondsButton");
    EXPECT_FALSE(rt.find("MarketPanel"));
    ASSERT_TRUE(rt.find("IkinciMarketPanel"));
    press("ToGoldButton");
    ASSERT_TRUE(rt.find("MarketPanel"));
    if (std::string(c.button) == "OrbDiamondButton") press("ToDiamondsButton");
    press(c.button);
    EXPECT_EQ(store.getInt("Coins"), c.wantCoins) << c.button << " " << c.coins;
    EXPECT_EQ(store.getInt("Elmas"), c.wantDiamonds) << c.button << " " << c.diamonds;
    EXPECT_EQ(store.getInt("ToplamOrb"), c.wantOrbs) << c.button;
    EXPECT_EQ(OrbController::toplamOrb, c.wantOrbs);
    press("MarketCloseButton");
    EXPECT_FALSE(rt.find("MarketPanel"));
    EXPECT_FALSE(rt.find("IkinciMarketPanel"));
  }
}

TEST_F(Orbs, ARunThatGoesToTheBackgroundPausesItself) {
  open("Game Play");
  rt.input().setBackground(true);
  frames(1);
  EXPECT_EQ(rt.time().timeScale, 1) << "before the run there is nothing to pause";
  rt.input().setBackground(false);
  press("tapToStart");
  frames(2);
  // A tab hidden and shown again between two frames (a hidden tab draws no frames) still pauses.
  rt.input().setBackground(true);
  rt.input().setBackground(false);
  frames(1);
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_TRUE(rt.find("playButton"));
  EXPECT_EQ(Game::gameState, GameState::Playing);
}

namespace {
// A run on open track with no orb left, for the pause and the orb offer in every order.
struct Freeze : GameFixture {
  Freeze() : GameFixture(LANEDASH_TESTS_DIR "/fixtures/blocks_open.json") {}
  enum Step { PauseStep, ResumeStep, OfferStep, NoThanksStep, RewardStep };
  // What the player expects to see: the run is frozen while the pause or the offer is open.
  struct Expected {
    bool paused = false, offer = false, orbUsed = false, orbShown = true;
    int orbs = 0;
  };
  // Presses what the step presses, when the player can see it, and keeps `e` up to date.
  void take(Step step, Expected& e) {
    switch (step) {
      case PauseStep:
        if (!e.paused) e.orbShown = false;
        if (!e.paused) press("pauseButton");
        e.paused = true;
        break;
      case ResumeStep:
        // The pause's resume itself; the menu's Resume button counts down to it first.
        if (e.paused) Pause::instance->OyunuDevamEttir();
        if (e.paused) e.orbShown = !e.orbUsed;
        e.paused = false;
        break;
      case OfferStep:
        if (!e.orbShown) break;
        press("OrbButton");
        if (e.orbs == 0) {
          e.offer = true;
        } else {
          --e.orbs;
          e.orbUsed = true;
          e.orbShown = false;
        }
        break;
      case NoThanksStep:
        if (e.offer) press("CloseAdsPanelButton");
        e.offer = false;
        break;
      case RewardStep:
        if (!e.offer) break;
        press("AdButton");
        frames(1);
        ASSERT_TRUE(rt.ads().finish());
        e.offer = false;
        ++e.orbs;
        break;
    }
  }
};
}  // namespace

TEST_F(Freeze, TheRunMovesOnlyWhileNeitherThePauseNorTheOrbOfferIsOpen) {
  const char* names[] = {"pause", "resume", "offer", "no thanks", "ad reward"};
  // The steps are listed in enum order, which is ascending. next_permutation stops after the last
  // order, so only a sorted start visits all 5! = 120.
  std::vector<Step> order = {PauseStep, ResumeStep, OfferStep, NoThanksStep, RewardStep};
  int orders = 0;
  do {
    std::string seen;
    store.setInt("ToplamOrb", 0);
    // The state is static and outlives a scene load; the order before this one left it at Playing.
    Game::gameState = GameState::None;
    rt.loadScene("Game Play");
    rt.setTimeScale(1);  // as the play button does
    frames(2);
    press("tapToStart");
    frames(40);  // the orb ad is in
    Expected e;
    for (Step step : order) {
      seen += std::string(seen.empty() ? "" : ", ") + names[step];
      SCOPED_TRACE(seen);
      take(step, e);
      // Either one alone keeps the run frozen. In the order offer, pause, resume the pause ends
      // but the offer is still open, so time stays at 0 until the offer is closed.
      bool frozen = e.paused || e.offer;
      EXPECT_EQ(rt.time().timeScale, frozen ? 0 : 1);
      EXPECT_EQ(shown("pauseButton"), !e.paused);
      EXPECT_EQ(shown("playButton"), e.paused);
      EXPECT_EQ(shown("AdsPanel"), e.offer);
      EXPECT_EQ(shown("OrbButton"), e.orbShown);
      EXPECT_EQ(OrbController::toplamOrb, e.orbs);
      // Position is compared over 40 frames as well as the time scale, so the runner must really
      // stand still when frozen and really advance when not.
      float z = PlayerScript::instance->transform().position().z;
      frames(40);
      EXPECT_EQ(PlayerScript::instance->transform().position().z > z, !frozen) << "the run moves";
    }
    EXPECT_EQ(Game::gameState, GameState::Playing);
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 120);
}

namespace {
// An outside ad service that keeps what it was asked, for the test to answer.
struct RecordingHost final : AdHost {
  std::vector<std::pair<char, int>> asked;  // 'l' load or 's' show, and the ad's id
  void load(int id, AdFormat) override { asked.push_back({'l', id}); }
  void show(int id, AdFormat) override { asked.push_back({'s', id}); }
  int last(char what) const {
    for (auto it = asked.rbegin(); it != asked.rend(); ++it) {
      if (it->first == what) return it->second;
    }
    return 0;
  }
};
}  // namespace

TEST_F(Ads, AnOutsideServiceFeedsTheHandlersOwnEventsLogAndReward) {
  RecordingHost host;
  rt.ads().useHost(&host);
  store.setInt("Coins", 0);
  ToplamAltin::UpdateCoins();
  odullureklam& h = handler<odullureklam>();
  frames(1);
  ASSERT_EQ(host.asked.size(), 1u);
  int id = host.last('l');
  h.OdulluReklamgoster();
  EXPECT_EQ(host.last('s'), 0) << "not loaded: nothing is asked";
  rt.ads().answer(id, AdHost::Answer::Loaded);
  frames(1);
  h.OdulluReklamgoster();
  EXPECT_EQ(host.last('s'), id);
  EXPECT_EQ(rt.ads().onScreen(), nullptr) << "the service draws its own ad";
  for (AdHost::Answer a : {AdHost::Answer::Opening, AdHost::Answer::Reward, AdHost::Answer::Closed}) rt.ads().answer(id, a);
  frames(1);
  EXPECT_EQ(h.logkaydim->text(), std::string(kLoaded) + kOpened + kReward + kClosed);
  EXPECT_EQ(store.getInt("Coins"), 500);
  EXPECT_NE(host.last('l'), id) << "a closed ad is followed by the next";
  rt.ads().useHost(nullptr);
}

TEST_F(Ads, AShowTheServiceRefusedLeavesTheAdLoadedAndLateAnswersAreDropped) {
  RecordingHost host;
  rt.ads().useHost(&host);
  gecisreklami& inter = handler<gecisreklami>();
  frames(1);
  int id = host.last('l');
  rt.ads().answer(id, AdHost::Answer::Loaded);
  frames(1);
  inter.GameOver();
  rt.ads().answer(id, AdHost::Answer::FailedToShow);
  frames(1);
  inter.GameOver();
  EXPECT_EQ(std::count(host.asked.begin(), host.asked.end(), std::make_pair('s', id)), 2) << "refused, still loaded";
  rt.ads().answer(id + 100, AdHost::Answer::Loaded);
  rt.destroy(inter.gameObject());
  frames(1);
  rt.ads().answer(id, AdHost::Answer::Closed);
  frames(1);
  EXPECT_EQ(count("\"what\":\"closed\""), 0u) << "its handler has gone";
  rt.ads().useHost(nullptr);
}
