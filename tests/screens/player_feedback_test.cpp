// The screens around the rules: the pause menu and its counted resume, the gift panel in the
// result's place, refusals, settings, the first-run hint, the HUD's details and the chest opening.
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/recorder.h"
#include "assets/game_looks.h"
#include "core/Game.h"
#include "core/wording.h"
#include "economy/OyunSonuHediye.h"
#include "frontend/gl/frame_builder.h"
#include "game_fixture.h"
#include "platform/audio_source.h"
#include "player/PlayerPowerManager.h"
#include "platform/camera.h"
#include "platform/renderer.h"
#include "screens/Announcer.h"
#include "screens/daily/DailyRun.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/hud/MoveHint.h"
#include "screens/menu/ActionFeedback.h"
#include "screens/pause/Pause.h"
#include "screens/pause/PauseMenu.h"
#include "screens/settings/Settings.h"

namespace {
struct Polish : GameFixture {
  Polish() : GameFixture(LANEDASH_TESTS_DIR "/fixtures/blocks_open.json") {}
  void startRun() {
    open("Game Play");
    tap("tapToStart");
    frames(30);
  }
  float runnerZ() { return PlayerScript::instance->transform().position().z; }
  ActionFeedback& feedback() { return *any("ActionFeedback")->get<ActionFeedback>(); }
  // The reader's last words as the snapshot keeps them.
  std::string said() {
    struct Reader : FieldWriter {
      std::string said;
      void field(const char* name, std::string_view value) override {
        if (std::string_view(name) == "said") said = value;
      }
      void field(const char*, int) override {}
      void field(const char*, bool) override {}
      void field(const char*, float) override {}
    } reader;
    any("Announcer")->get<Announcer>()->snapshot(reader);
    return reader.said;
  }
};

// A sound device that keeps the last volume it was given.
struct VolumeProbe final : AppServices {
  void openUrl(std::string_view) override {}
  void playSound(const AudioSource&) override {}
  void stopSound(const AudioSource&) override {}
  void setVolume(const SoundVolume& v) override { volume = v; }
  void buttonPressed() override { ++presses; }
  bool prefersReducedMotion() const override { return lessMotion; }
  bool vibrates() const override { return motor; }
  void vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
  void announce(std::string_view words) override { said.emplace_back(words); }
  SoundVolume volume{-1, -1, -1, false};
  int presses = 0;
  bool lessMotion = false;
  bool motor = false;
  std::vector<int> pulses;
  std::vector<std::string> said;
};
}  // namespace

TEST_F(Polish, ThePauseMenuOffersResumeRestartMenuAndSettings) {
  startRun();
  tap("pauseButton");
  for (const char* shownWhilePaused : {"PauseOverlay", "PausedTitle", "playButton", "PauseRestartButton", "PauseMenuButton", "SettingsButton"}) {
    EXPECT_TRUE(shown(shownWhilePaused)) << shownWhilePaused;
  }
  // The pause freezes the run by stopping game time.
  EXPECT_EQ(rt.time().timeScale, 0);

  // Where each button of the pause menu leads. The settings open over the paused run, so that case
  // alone stays in place with time still stopped.
  struct Case {
    const char* button;
    const char* scene;
    bool settingsOpen;
  };
  const Case cases[] = {{"PauseRestartButton", "Game Play", false}, {"PauseMenuButton", "MenuScene", false}, {"SettingsButton", "Game Play", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each button leaves the paused run in another state, so each case starts and pauses a new
    // one.
    startRun();
    tap("pauseButton");
    tap(c.button);
    frames(1);
    EXPECT_EQ(rt.sceneName(), c.scene);
    EXPECT_EQ(shown("SettingsPanel"), c.settingsOpen);
    EXPECT_EQ(rt.time().timeScale, c.settingsOpen ? 0 : 1) << "a left run is no longer frozen";
    // Only the restart fits both conditions: the same scene with no settings open. It must be back
    // before the start and not go on with the old run.
    if (c.scene == std::string("Game Play") && !c.settingsOpen) {
      EXPECT_EQ(Game::gameState, GameState::Start) << "a fresh run";
    }
  }
}

TEST_F(Polish, ResumeCountsThreeTwoOneWithTheRunStill) {
  startRun();
  tap("pauseButton");
  float z = runnerZ();
  tap("playButton");
  // The count starts in the press's own frame, so the first digit is already there to be read.
  std::string counted = text("ResumeCountText");
  EXPECT_FALSE(shown("playButton"));
  EXPECT_FALSE(shown("PausedTitle"));
  // The press's frame was the first of the count's 180: 178 more before the last.
  for (int frame = 1; frame < 179; ++frame) {
    frames(1);
    // Adds the text only when its last digit changes, so 179 frames of counting leave three
    // digits. A count that skipped or repeated a number would not give "321".
    if (counted.back() != text("ResumeCountText").back()) counted += text("ResumeCountText");
    ASSERT_EQ(rt.time().timeScale, 0) << "frame " << frame;
  }
  EXPECT_EQ(counted, "321");
  EXPECT_EQ(runnerZ(), z) << "the run did not move during the count";
  // After the press's frame and 178 more, 179 of the 180 frames have passed and the run must still
  // be paused. The next frame ends the count.
  EXPECT_TRUE(Pause::instance->isPaused);
  frames(1);
  EXPECT_FALSE(Pause::instance->isPaused);
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_FALSE(shown("PauseOverlay"));
  frames(10);
  EXPECT_GT(runnerZ(), z);

  // The background during a count stops it: the menu waits again.
  tap("pauseButton");
  tap("playButton");
  rt.input().setBackground(true);
  // The frame between the two calls lets the game see the background. Set and cleared without one,
  // it would go unnoticed.
  frames(1);
  rt.input().setBackground(false);
  // Longer than the 180 frames of a full count, so a count that had merely been held up would have
  // finished and resumed the run by now.
  frames(200);
  EXPECT_TRUE(Pause::instance->isPaused);
  EXPECT_TRUE(shown("playButton"));
  EXPECT_FALSE(shown("ResumeCountText"));
}

TEST_F(Polish, TheGiftPanelTakesTheResultsPlaceAndGivesItBack) {
  open("Game Play");
  tap("tapToStart");
  runnerTouches("Train");
  frames(200);
  ASSERT_TRUE(shown("gameOverPanel"));
  tap("GameOverGiftButton");
  ASSERT_TRUE(rt.ads().finish());
  // The later reveal routines show the result again on each frame of theirs; the gift keeps its place.
  for (int i = 0; i < 5; ++i) {
    frames(1);
    EXPECT_TRUE(shown("HediyePanel"));
    EXPECT_FALSE(shown("gameOverPanel"));
  }
  tap("kapaliSandik");
  tap("HediyeCloseButton");
  EXPECT_FALSE(shown("HediyePanel"));
  EXPECT_TRUE(shown("gameOverPanel"));
  EXPECT_TRUE(shown("RestartButton"));
}

// The chest the player watched an ad for is never thrown away: its panel has no Close until the
// chest is open, and the back key over the closed chest opens it. Once open, Close, the back key
// and the pad's B close the panel.
TEST_F(Polish, TheGiftPanelClosesOnlyOnceItsChestIsOpen) {
  struct Case {
    const char* name;
    std::function<void(Polish&)> leave;
    bool opens;  // over the closed chest
  };
  const Case cases[] = {
      {"Close", [](Polish& t) { t.tap("HediyeCloseButton"); }, false},
      {"the back key", [](Polish& t) { t.rt.input().pressKey(Key::Escape); t.frames(1); }, true},
      {"the pad's B", [](Polish& t) { t.rt.input().pressPad(PadButton::B); t.frames(1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::gameState = GameState::None;
    startRun();
    runnerTouches("Train");
    frames(200);
    tap("GameOverGiftButton");
    ASSERT_TRUE(rt.ads().finish());
    frames(1);
    int gold = store.getInt("Coins"), diamonds = store.getInt("Elmas");
    EXPECT_FALSE(shown("HediyeCloseButton")) << "no Close on the closed chest";
    c.leave(*this);
    ASSERT_TRUE(shown("HediyePanel")) << "the chest stays";
    EXPECT_EQ(shown("acikSandik"), c.opens);
    if (!c.opens) tap("kapaliSandik");
    EXPECT_NE(store.getInt("Coins") + store.getInt("Elmas"), gold + diamonds) << "its reward given";
    c.leave(*this);
    EXPECT_FALSE(shown("HediyePanel"));
    EXPECT_TRUE(shown("gameOverPanel"));
  }
}

TEST_F(Polish, ARefusedActionSaysWhyShakesAndLooksDisabledBeforehand) {
  struct Case {
    const char* name;
    const char* scene;
    std::vector<const char*> before;  // taps that open its screen
    std::vector<std::pair<const char*, int>> stored;
    const char* button;
    const char* says;
  };
  const Case cases[] = {
      {"an upgrade with too little gold", "MenuScene", {"ShopButton"}, {{"Coins", 499}}, "JetPack Button", kNotEnoughGold},
      {"an upgrade at the top level", "MenuScene", {"ShopButton"}, {{"Coins", 9000}, {"MgnSv", 18}}, "Magnet Button", kHighestLevel},
      {"an orb for gold", "MenuScene", {"ShopButton", "MarketButton"}, {{"Coins", 499}}, "OrbGoldButton", kNotEnoughGold},
      {"orbs for diamonds", "MenuScene", {"ShopButton", "MarketButton", "ToDiamondsButton"}, {{"Elmas", 2}}, "OrbDiamondButton", kNotEnoughDiamonds},
      {"a character", "KarakterScene", {"IleriButton"}, {{"Coins", 10}}, "ShopBuyButton", kNotEnoughGold},
  };
  for (bool reduced : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (reduced ? ", reduced motion" : ""));
      store.deleteAll();
      for (auto [key, value] : c.stored) store.setInt(key, value);
      store.setInt("Settings/ReducedMotion", reduced);
      loadSettings(rt);
      ToplamAltin::UpdateCoins();
      ElmasControl::UpdateElmaslar();
      JetPackSeviyeKontrol::jetPacksev = MagnetSeviyeKontrol::magnetsev = 8;
      open(c.scene);
      for (const char* t : c.before) tap(t);
      Button& button = *any(c.button)->get<Button>();
      EXPECT_TRUE(button.looksDisabled);
      Vec2 rest = button.rect.sideways.offset;
      std::string storeBefore = traceSinceLastRead();
      tap(c.button);
      EXPECT_EQ(traceSinceLastRead().find("\"store\""), std::string::npos) << "nothing was bought";
      EXPECT_TRUE(shown("RefusalText"));
      EXPECT_EQ(text("RefusalText"), c.says);
      EXPECT_EQ(feedback().shaking() == &button, !reduced);
      if (!reduced) {
        frames(5);
        EXPECT_NE(button.rect.sideways.offset, rest) << "shaking";
      }
      frames(60);
      EXPECT_EQ(button.rect.sideways.offset, rest) << "back in its place";
      frames(60);
      EXPECT_FALSE(shown("RefusalText")) << "the message goes after a moment";
    }
  }
}

TEST_F(Polish, AButtonThatCanActLooksEnabledAndSaysNothing) {
  store.setInt("Coins", 500);
  ToplamAltin::UpdateCoins();
  open("MenuScene");
  tap("ShopButton");
  Button& upgrade = *any("JetPack Button")->get<Button>();
  EXPECT_FALSE(upgrade.looksDisabled);
  tap("JetPack Button");
  EXPECT_EQ(store.getInt("JtPckS"), 10);
  EXPECT_FALSE(shown("RefusalText"));
  EXPECT_TRUE(upgrade.looksDisabled) << "0 gold left for the next level";
}

TEST(SoundVolume, TheGainOfASourceIsTheMasterTimesItsGroup) {
  struct Case {
    SoundVolume volume;
    float music, effects;
  };
  // The volume's fields are master, music, effects and mute. In the second case music is 0.5 x 0.8
  // = 0.4 and effects 0.5 x 0.4 = 0.2. Mute or a master of 0 silences both groups.
  const Case cases[] = {
      {{1, 1, 1, false}, 1, 1},
      {{0.5f, 0.8f, 0.4f, false}, 0.4f, 0.2f},
      {{1, 1, 1, true}, 0, 0},
      {{0, 1, 1, false}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.volume.gain(true), c.music);
    EXPECT_FLOAT_EQ(c.volume.gain(false), c.effects);
  }
}

TEST_F(Polish, SettingsAreStoredUnderTheirKeysAndReachTheSoundDevice) {
  VolumeProbe device;
  rt.setAppServices(&device);
  EXPECT_EQ(device.volume, SoundVolume{}) << "the defaults, at once";
  open("MenuScene");
  tap("SettingsButton");
  ASSERT_TRUE(shown("SettingsPanel"));
  EXPECT_EQ(text("MasterVolumeText"), "100%");
  for (const auto& [key, value] : store.values()) EXPECT_FALSE(key.starts_with(ProfileKeys::SettingsPrefix)) << "defaults are not written";

  struct Step {
    const char* button;
    std::string_view key;
    int stored;
  };
  const Step steps[] = {
      {"MasterVolumeDownButton", "Settings/MasterVolume", 90}, {"MasterVolumeDownButton", "Settings/MasterVolume", 80},
      {"MusicVolumeDownButton", "Settings/MusicVolume", 90},   {"EffectsVolumeUpButton", "Settings/EffectsVolume", 100},
      {"EffectsVolumeDownButton", "Settings/EffectsVolume", 90}, {"ReducedMotionButton", "Settings/ReducedMotion", 1},
      {"MuteButton", "Settings/Mute", 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    tap(s.button);
    EXPECT_EQ(store.getInt(s.key, 100), s.stored);
  }
  EXPECT_EQ(text("MasterVolumeText"), "80%");
  EXPECT_EQ(text("MuteButton"), "On");
  EXPECT_EQ(device.volume, (SoundVolume{0.8f, 0.9f, 0.9f, true}));
  EXPECT_EQ(device.volume.gain(true), 0);
  tap("MuteButton");
  EXPECT_FLOAT_EQ(device.volume.gain(true), 0.72f);
  EXPECT_TRUE(GameSettings::current.reducedMotion);

  // A game started again on the profile plays as it was left; a tampered value comes back in range.
  store.setInt("Settings/MusicVolume", 250);
  GameSettings::current = GameSettings{};
  loadSettings(rt);
  EXPECT_EQ(GameSettings::current.masterVolume, 80);
  EXPECT_EQ(GameSettings::current.musicVolume, 100);
  EXPECT_TRUE(GameSettings::current.reducedMotion);
  rt.setAppServices(nullptr);
}

// An absent reduced-motion setting follows the platform's preference and a stored one wins; a
// change of another setting leaves a followed preference unstored, a switch stores the choice, and
// a recording carries the setting in effect to where the platform's preference is not.
TEST_F(Polish, ReducedMotionFollowsThePlatformUntilThePlayerSetsIt) {
  struct Case {
    bool platform;
    int stored;  // -1: absent
    bool reduced;
  };
  const Case cases[] = {{false, -1, false}, {true, -1, true}, {true, 0, false}, {false, 1, true}, {true, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "platform " << c.platform << ", stored " << c.stored);
    VolumeProbe platform;
    platform.lessMotion = c.platform;
    rt.setAppServices(&platform);
    store.deleteAll();
    if (c.stored >= 0) store.setInt("Settings/ReducedMotion", c.stored);
    loadSettings(rt);
    EXPECT_EQ(GameSettings::current.reducedMotion, c.reduced);
    // A recording made now plays with the same setting where the platform has no preference.
    std::string header;
    Recorder(rt, Options{}, [&header](std::string_view text) { header += text; });
    bool written = header.find("store Settings/ReducedMotion " + std::to_string(c.reduced ? 1 : 0) + "\n") != std::string::npos;
    EXPECT_EQ(written, c.stored >= 0 || c.platform) << header;
    open("MenuScene");
    tap("SettingsButton");
    EXPECT_EQ(text("ReducedMotionButton"), c.reduced ? "On" : "Off");
    tap("MuteButton");
    EXPECT_EQ(store.getInt("Settings/ReducedMotion", -1), c.stored);
    tap("ReducedMotionButton");
    EXPECT_EQ(store.getInt("Settings/ReducedMotion", -1), c.reduced ? 0 : 1);
    rt.setAppServices(nullptr);
  }
  GameSettings::current = GameSettings{};
}

// Key bindings come back from the profile; a tampered one (a key twice, a number that is no key,
// a key that takes no binding) still leaves every action a key of its own and the rest as stored.
TEST_F(Polish, KeyBindingsLoadFromTheProfileAndATamperedOneStillBindsEveryAction) {
  store.setInt("Settings/KeyJump", static_cast<int>(Key::J));
  store.setInt("Settings/KeyRoll", static_cast<int>(Key::J));
  store.setInt("Settings/KeyLeft", 9999);
  store.setInt("Settings/KeyRight", static_cast<int>(Key::Escape));
  store.setInt("Settings/MasterVolume", 40);
  loadSettings(rt);
  const KeyBindings& keys = rt.input().bindings;
  EXPECT_EQ(keys.key(KeyAction::Roll), Key::J);
  EXPECT_EQ(keys.key(KeyAction::Jump), Key::S) << "the jump took the roll's key when the roll took J";
  EXPECT_EQ(keys.key(KeyAction::Left), Key::A);
  EXPECT_EQ(keys.key(KeyAction::Right), Key::D);
  for (int a = 0; a < KeyBindings::kActions; ++a) {
    for (int b = a + 1; b < KeyBindings::kActions; ++b) EXPECT_NE(keys.key(KeyAction(a)), keys.key(KeyAction(b)));
  }
  EXPECT_EQ(GameSettings::current.masterVolume, 40);
  GameSettings::current = GameSettings{};
}

// Every setting can be reached by a finger, by the arrow keys and by the pad's D-pad, page by page,
// and every row shows its value in words.
TEST_F(Polish, EverySettingIsReachableByKeyboardPadAndTouchAndSaysItsValue) {
  open("MenuScene");
  tap("SettingsButton");
  SettingsPanel& settings = *any("Settings")->get<SettingsPanel>();
  ASSERT_GE(settings.pages.size(), 2u);
  auto onPanel = [&](const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
      if (p == settings.panel) return true;
    }
    return false;
  };
  for (size_t page = 0; page < settings.pages.size(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    std::set<std::string> wanted;
    for (Component* e : rt.uiElements()) {
      auto* b = dynamic_cast<Button*>(e);
      if (!b || !b->interactable || !b->gameObject().activeInHierarchy() || !onPanel(b->gameObject())) continue;
      wanted.insert(b->gameObject().name());
      EXPECT_EQ(rt.inputDispatch().coverOf(*b), "") << b->gameObject().name() << " under a finger";
      const Label* words = b->gameObject().get<Label>();
      EXPECT_TRUE(words && !words->text().empty()) << b->gameObject().name() << " says what it does or holds";
    }
    // A walk of the ring that tries every way from every button it meets.
    for (bool pad : {false, true}) {
      SCOPED_TRACE(pad ? "pad" : "keys");
      std::set<std::string> reached;
      const Key keys[] = {Key::Down, Key::Right, Key::Up, Key::Left};
      const PadButton pads[] = {PadButton::Down, PadButton::Right, PadButton::Up, PadButton::Left};
      std::mt19937 random(3);
      for (int i = 0; i < 300; ++i) {
        size_t way = random() % 4;
        pad ? rt.input().pressPad(pads[way]) : rt.input().pressKey(keys[way]);
        frames(1);
        if (const Button* f = rt.inputDispatch().focused()) reached.insert(f->gameObject().name());
      }
      for (const std::string& name : wanted) EXPECT_TRUE(reached.count(name)) << name << " never took the ring";
    }
    tap("SettingsNextButton");
  }
}

// The screen reader hears the words of each button the ring moves to (an icon's name where the
// button has no words).
TEST_F(Polish, TheScreenReaderHearsEachButtonTheRingMovesTo) {
  VolumeProbe reader;
  rt.setAppServices(&reader);
  open("MenuScene");
  // The shop's tabs, a row the ring walks both ways alike.
  press("ShopButton");
  frames(1);
  reader.said.clear();
  rt.input().pressKey(Key::Down);
  frames(1);
  ASSERT_NE(rt.inputDispatch().focused(), nullptr);
  std::string first = spokenName(*rt.inputDispatch().focused());
  EXPECT_FALSE(first.empty());
  rt.input().pressKey(Key::Right);
  frames(1);
  std::string second = spokenName(*rt.inputDispatch().focused());
  EXPECT_EQ(reader.said, (std::vector<std::string>{first, second}));
  rt.input().pressKey(Key::Left);
  frames(1);
  EXPECT_EQ(reader.said, (std::vector<std::string>{first, second, first})) << "back on the first, told again";
  rt.setAppServices(nullptr);
}

// The reader hears the run's start, its pause (then the button the ring takes) and its end with the
// score, in the player's language: the words from the string tables, an assist run's end saying so
// as its panel does; the snapshot keeps the game's own words.
TEST_F(Polish, TheScreenReaderSpeaksThePlayersLanguage) {
  VolumeProbe reader;
  rt.setAppServices(&reader);
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    SCOPED_TRACE(kLanguages[language].code);
    const StringTable& table = content.strings[language];
    auto words = [&](const char* key) { return *table.find(key); };
    showLanguage(rt, content.strings, language);
    for (bool assist : {false, true}) {
      SCOPED_TRACE(assist ? "assist" : "ordinary");
      store.setInt("Settings/Assist", assist);
      loadSettings(rt);
      reader.said.clear();
      open("MenuScene");
      // The ring comes with the first key and stays on for the next menu.
      if (!rt.inputDispatch().focused()) rt.input().pressKey(Key::Down);
      frames(1);
      ASSERT_EQ(rt.inputDispatch().focused()->gameObject().name(), "PlayButton");
      startRun();
      tap("pauseButton");
      tap("playButton");
      frames(200);
      runnerTouches("Train");
      frames(2);
      std::string over = words(assist ? "reader.game_over_assisted" : "reader.game_over");
      over.replace(over.find("{score}"), 7, std::to_string(GamePlayGUI::instance->score));
      // The ring, shown since the menu's keys, takes Resume the frame after the pause: the pause is
      // said again before it.
      const std::string paused = words("pause.title");
      EXPECT_EQ(reader.said, (std::vector<std::string>{words("menu.play"), words("reader.run_started"), paused,
                                                       paused + ". " + words("pause.resume"), over}));
      EXPECT_EQ(said(), (assist ? "Game over. Assisted run. Score " : "Game over. Score ") + std::to_string(GamePlayGUI::instance->score));
      frames(200);
      EXPECT_EQ(shown("GameOverAssisted"), assist);
      EXPECT_EQ(any("GameOverAssisted")->get<Label>()->shown(), words("game_over.assisted"));
    }
  }
  rt.setAppServices(nullptr);
}

// A button with only an icon is named by its icon.
TEST_F(Polish, AnIconButtonIsSpokenByItsIconsName) {
  open("MenuScene");
  tap("SettingsButton");
  for (const auto& o : rt.objects()) {
    const Button* b = o->get<Button>();
    if (!b || !o->activeInHierarchy()) continue;
    EXPECT_FALSE(spokenName(*b).empty()) << o->name();
  }
}

// The text size steps 100%, 125%, 150% and round again, stored and said in words; the drawn text
// grows by it as far as its box holds it. A stored size that is none of these is 100%.
TEST_F(Polish, TheTextSizeStepsAndTextsGrowWithinTheirBoxes) {
  FrameBuilder font(gameLooks());
  std::vector<unsigned char> atlas;
  std::string error;
  ASSERT_TRUE(font.loadFont(atlas, error)) << error;
  open("MenuScene");
  const Label& play = *any("PlayButton")->get<Label>();
  const UiLayout& layout = rt.inputDispatch().layout();
  const float own = font.textPixels(play, layout, rt.textScale());
  tap("SettingsButton");
  tap("SettingsNextButton");
  for (int size : {125, 150, 100}) {
    SCOPED_TRACE(size);
    tap("TextSizeButton");
    EXPECT_EQ(text("TextSizeButton"), std::to_string(size) + "%");
    EXPECT_EQ(store.getInt("Settings/TextSize", 100), size);
    EXPECT_FLOAT_EQ(rt.textScale(), static_cast<float>(size) / 100);
    float drawn = font.textPixels(play, layout, rt.textScale());
    EXPECT_NEAR(drawn, own * static_cast<float>(size) / 100, 0.01f) << "\"Play\" has room to grow";
    EXPECT_LE(font.textExtent(play.text(), drawn).y, layout.place(play.rect).size.y + 0.5f);
  }
  store.setInt("Settings/TextSize", 130);
  loadSettings(rt);
  EXPECT_EQ(GameSettings::current.textSize, 100);
}

// A press that acts sounds the tap; one that a disabled button refuses is silent.
TEST_F(Polish, APressThatActsSoundsTheTap) {
  VolumeProbe device;
  rt.setAppServices(&device);
  open("MenuScene");
  tap("ShopButton");
  tap("FreeRewardsButton");
  device.presses = 0;
  ASSERT_FALSE(any("GoldAdButton")->get<Button>()->interactable) << "no ad is loaded yet";
  tap("GoldAdButton");
  EXPECT_EQ(device.presses, 0);
  tap("UpgradesButton");
  EXPECT_EQ(device.presses, 1);
  EXPECT_NE(gameLooks().sound(gameLooks().pressClip), nullptr);
  rt.setAppServices(nullptr);
}

TEST_F(Polish, ReducedMotionSwitchesTheEffectsOff) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    GameSettings::current.reducedMotion = reduced;
    store.setInt("ToplamOrb", 1);
    OrbController::UpdateOrb();
    startRun();
    tap("OrbButton");
    runnerTouches("Train");
    frames(1);
    EXPECT_TRUE(shown("ShieldUsedText"));
    EXPECT_EQ(shown("ShieldBurst"), !reduced) << "the flash";

    runnerTouches("Train");
    frames(200);
    tap("GameOverGiftButton");
    ASSERT_TRUE(rt.ads().finish());
    frames(1);
    tap("kapaliSandik");
    EXPECT_EQ(shown("HediyeFlyer"), !reduced) << "the reward's flight";
    EXPECT_EQ(shown("ChestGlow"), !reduced);
    EXPECT_EQ(shown("ChestSpark0"), !reduced) << "the burst";
    EXPECT_EQ(any("acikSandik")->get<Image>()->hinge == 1, reduced) << "with reduced motion the chest simply stands open";
  }
}

// Haptics follow the device until the player sets them (on where it can vibrate, off on the
// desktop); on, a shield's break, a crash and a chest's opening each give one short pulse.
TEST_F(Polish, HapticsPulseOnTheShieldsBreakTheCrashAndTheChest) {
  struct Case {
    bool motor;
    int stored;  // -1: absent
    bool on;
  };
  const Case cases[] = {{false, -1, false}, {true, -1, true}, {true, 0, false}, {false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "motor " << c.motor << ", stored " << c.stored);
    VolumeProbe device;
    device.motor = c.motor;
    rt.setAppServices(&device);
    store.deleteAll();
    store.setInt("ToplamOrb", 1);
    if (c.stored >= 0) store.setInt("Settings/Haptics", c.stored);
    loadSettings(rt);
    OrbController::UpdateOrb();
    startRun();
    tap("OrbButton");
    EXPECT_TRUE(device.pulses.empty()) << "raising the shield";
    runnerTouches("Train");
    frames(1);
    EXPECT_EQ(device.pulses.size(), c.on ? 1u : 0u) << "the shield's break";
    runnerTouches("Train");
    frames(200);
    EXPECT_EQ(device.pulses.size(), c.on ? 2u : 0u) << "the crash";
    tap("GameOverGiftButton");
    ASSERT_TRUE(rt.ads().finish());
    frames(1);
    tap("kapaliSandik");
    EXPECT_EQ(device.pulses.size(), c.on ? 3u : 0u) << "the chest's opening";
    for (int ms : device.pulses) EXPECT_LE(ms, 50) << "short";
    rt.setAppServices(nullptr);
  }
  GameSettings::current = GameSettings{};
}

TEST_F(Polish, TheChestsRewardFliesToItsCounterWhichThenCountsUp) {
  open("Game Play");
  tap("tapToStart");
  runnerTouches("Train");
  frames(200);
  tap("GameOverGiftButton");
  ASSERT_TRUE(rt.ads().finish());
  frames(1);
  std::string goldBefore = text("HediyeAltinText"), diamondsBefore = text("HediyeElmasText");
  tap("kapaliSandik");
  ASSERT_TRUE(shown("HediyeFlyer"));
  const Image& chest = *any("acikSandik")->get<Image>();
  const std::string reward = text("HediyeFlyer");
  bool gold = reward.find("gold") != std::string::npos;
  const char* counter = gold ? "HediyeAltinText" : "HediyeElmasText";
  // The reward's words under the chest: "+250 gold" is AltinResim250.
  const Label& words = *any(((gold ? "AltinResim" : "ElmasResim") + std::to_string(std::stoi(reward.substr(1)))).c_str())->get<Label>();
  Vec2 start = any("HediyeFlyer")->get<Label>()->rect.sideways.offset;
  auto spark = [&](int i) { return any(("ChestSpark" + std::to_string(i)).c_str())->get<Image>()->rect.sideways.offset; };
  Vec2 sparkFrom[] = {spark(0), spark(5)};
  frames(15);
  EXPECT_GT(chest.hinge, 0) << "the lid swings back";
  EXPECT_LT(chest.hinge, 1);
  EXPECT_GT(glm::distance(spark(0), spark(5)), glm::distance(sparkFrom[0], sparkFrom[1]) + 50) << "sparks thrown apart";
  frames(15);
  EXPECT_GT(any("HediyeFlyer")->get<Label>()->rect.sideways.offset.y, start.y) << "rising out of the chest";
  EXPECT_EQ(text(counter), gold ? goldBefore : diamondsBefore) << "the old total while it flies";
  EXPECT_EQ(words.color.a, 0) << "the words wait for their flying copy";
  frames(50);
  EXPECT_FALSE(shown("HediyeFlyer")) << "arrived";
  EXPECT_EQ(chest.hinge, 1) << "the lid thrown back";
  EXPECT_EQ(words.color.a, 1);
  EXPECT_FALSE(shown("ChestSpark0")) << "the burst is over";
  frames(60);
  int total = gold ? ToplamAltin::coins : ElmasControl::elmas;
  EXPECT_EQ(text(counter), " " + std::to_string(total)) << "counted up to the new total";
}

TEST_F(Polish, TheHintShowsEachMoveUntilItIsMadeOnce) {
  startRun();
  ASSERT_TRUE(shown("MoveHintPanel"));
  EXPECT_EQ(text("MoveHintLine1"), "[W] or [Up] jump") << "key caps until a finger is seen";
  rt.input().tap(Vec2{5, 5});
  frames(1);
  EXPECT_EQ(text("MoveHintLine1"), "Swipe up: jump") << "a finger on the screen";
  struct Move {
    Key key;
    const char* line;
    const char* words;
  };
  const Move moves[] = {{Key::W, "MoveHintLine1", "[W] or [Up] jump"},
                        {Key::Left, "MoveHintLine3", "[A] or [Left] left"},
                        {Key::S, "MoveHintLine2", "[S] or [Down] roll"},
                        {Key::D, "MoveHintLine4", "[D] or [Right] right"}};
  int made = 0;
  for (const Move& m : moves) {
    SCOPED_TRACE(m.words);
    EXPECT_TRUE(shown(m.line));
    rt.input().pressKey(m.key);
    frames(60);
    ++made;
    if (made < 4) {
      EXPECT_FALSE(shown(m.line)) << "made once";
      EXPECT_TRUE(shown("MoveHintPanel"));
      EXPECT_EQ(text(m.line), m.words) << "in the keyboard's words";
      // The moves still to come close up from the top, and the panel holds just their rows.
      const MoveHint& hint = *rt.find("MoveHint")->get<MoveHint>();
      int slot = 0;
      for (const Label* line : hint.lines) {
        if (!line->gameObject().activeSelf()) continue;
        EXPECT_EQ(line->rect.upright.offset.y, hint.slots[slot++].upright.offset.y);
      }
      EXPECT_EQ(slot, 4 - made);
      float top = hint.fullPanel.upright.offset.y + hint.fullPanel.upright.size.y / 2;
      EXPECT_FLOAT_EQ(hint.panel->rect.upright.offset.y + hint.panel->rect.upright.size.y / 2, top) << "its top edge stays";
      EXPECT_FLOAT_EQ(hint.panel->rect.upright.size.y, 8 + 24.0f * static_cast<float>(4 - made));
    }
  }
  EXPECT_FALSE(shown("MoveHintPanel"));
  EXPECT_EQ(store.getInt("Settings/MovesMade"), kAllMoves);

  // Kept in the profile: a new run shows no hint; the setting brings it back from the start.
  startRun();
  EXPECT_FALSE(shown("MoveHintPanel"));
  GameSettings::current.controlsHint = false;
  open("MenuScene");
  tap("SettingsButton");
  tap("ControlsHintButton");
  startRun();
  EXPECT_TRUE(shown("MoveHintPanel"));
  rt.input().pressPad(PadButton::Up);
  frames(60);
  EXPECT_EQ(text("MoveHintLine2"), "(Down) roll") << "a gamepad's words";
  EXPECT_FALSE(shown("MoveHintLine1"));
}

// The start prompt speaks the last device's words; the hints end with the first run, whatever was
// learned; while the pause menu, a panel or an ad is up, the run's overlays are off the screen.
TEST_F(Polish, TheFirstRunTeachesInTheDevicesWordsAndEndsWithTheRun) {
  open("Game Play");
  EXPECT_EQ(text("tapToStart"), "Press Space to start");
  rt.input().pressPad(PadButton::Left);
  frames(1);
  EXPECT_EQ(text("tapToStart"), "Press (A) to start");
  rt.input().tap(Vec2{5, 5});
  frames(30);
  EXPECT_FALSE(shown("tapToStart")) << "the tap started the run";
  ASSERT_TRUE(shown("MoveHintPanel"));
  tap("pauseButton");
  EXPECT_FALSE(shown("MoveHintPanel")) << "under the pause menu";
  tap("playButton");
  frames(200);
  EXPECT_TRUE(shown("MoveHintPanel")) << "the run goes on";
  store.setInt("ToplamOrb", 0);
  OrbController::UpdateOrb();
  tap("OrbButton");
  EXPECT_FALSE(shown("MoveHintPanel")) << "under the orb offer";
  tap("AdButton");
  frames(40);
  ASSERT_NE(rt.ads().onScreen(), nullptr);
  EXPECT_FALSE(shown("MoveHintPanel")) << "under the ad";
  rt.ads().close();
  tap("CloseAdsPanelButton");
  EXPECT_TRUE(shown("MoveHintPanel"));
  runnerTouches("Train");
  frames(1);
  EXPECT_FALSE(shown("MoveHintPanel"));
  EXPECT_EQ(store.getInt("Settings/MovesMade"), kAllMoves) << "no move was made, and the hints are over";
  startRun();
  EXPECT_FALSE(shown("MoveHintPanel"));
}

TEST_F(Polish, TheHudShowsPowerUpTimeTheShieldAndTheBest) {
  // A best this low is passed early in the run, so the marker and the new best can be checked
  // without a long game.
  store.setInt("Best Score", 5);
  store.setInt("ToplamOrb", 1);
  OrbController::UpdateOrb();
  startRun();
  EXPECT_FALSE(shown("MagnetBar"));
  PlayerPowerManager::instance->EnableMagnet();
  frames(1);
  EXPECT_TRUE(shown("MagnetBar"));
  // The magnet lasts 8 seconds. After 180 more frames, 3 seconds at 60 a second, 5 are left and
  // the bar is 5/8 full.
  EXPECT_EQ(text("MagnetBar Seconds"), "8 s");
  frames(180);
  EXPECT_EQ(text("MagnetBar Seconds"), "5 s");
  EXPECT_NEAR(any("MagnetBar Fill")->get<Image>()->fill, 5.0f / 8, 0.02f);
  // Brings the total to 481 frames, just past the magnet's 480.
  frames(300);
  EXPECT_FALSE(shown("MagnetBar")) << "gone with the magnet";

  EXPECT_FALSE(shown("ShieldMark"));
  tap("OrbButton");
  EXPECT_TRUE(shown("ShieldMark"));
  runnerTouches("Train");
  frames(1);
  EXPECT_FALSE(shown("ShieldMark"));
  EXPECT_TRUE(shown("ShieldBurst"));
  frames(60);
  EXPECT_FALSE(shown("ShieldBurst"));

  EXPECT_TRUE(shown("BestMarker")) << "past the best of 5";
  // The shield is spent, so this crash ends the run and the result can announce the new best.
  runnerTouches("Train");
  frames(200);
  EXPECT_TRUE(shown("GameOverNewBest"));
}

TEST_F(Polish, TheUpgradeRowShowsItsPriceOrMaxAndSixPips) {
  struct Case {
    int level;
    const char* price;  // empty: "MAX" in its place
    int pips;
  };
  const Case cases[] = {{8, "500", 1}, {12, "2000", 3}, {16, "7500", 5}, {18, "", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    store.setInt("JtPckS", c.level);
    open("MenuScene");
    tap("ShopButton");
    frames(2);
    EXPECT_EQ(shown("JetPack Max"), *c.price == 0);
    if (*c.price) {
      EXPECT_EQ(text("JetPack fiyatText"), c.price);
    }
    int pips = shown("JetPack pip") ? 1 : 0;
    for (int i = 1; i <= 5; ++i) pips += shown("JetPack resim" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(pips, c.pips);
  }
}

TEST_F(Polish, TheMarketsButtonsKeepTheirPlacesAcrossItsPages) {
  open("MenuScene");
  tap("ShopButton");
  tap("MarketButton");
  auto placeOf = [&](const char* name) { return any(name)->get<Button>()->rect.sideways.offset; };
  const std::pair<const char*, const char*> same[] = {
      {"ToGoldTab", "ToGoldButton"}, {"ToDiamondsButton", "ToDiamondsTab"}, {"OrbGoldButton", "OrbDiamondButton"}};
  for (auto [first, second] : same) EXPECT_EQ(placeOf(first), placeOf(second)) << first;
  Vec2 close = placeOf("MarketCloseButton");
  tap("ToDiamondsButton");
  for (const auto& o : rt.objects()) {
    if (o->name() == "MarketCloseButton" && o->activeInHierarchy()) {
      EXPECT_EQ(o->get<Button>()->rect.sideways.offset, close);
    }
  }
}

// Every panel of the menu and the pause closes from one place, in both arrangements.
TEST_F(Polish, EveryPanelClosesFromOnePlace) {
  std::vector<UiPlace> places;
  open("MenuScene");
  for (const char* close : {"UpgradeCloseButton", "MarketCloseButton", "FreeRewardsCloseButton", "MissionsCloseButton", "SettingsCloseButton",
                            "LeaderboardCloseButton"}) {
    places.push_back(any(close)->get<Button>()->rect);
  }
  open("Game Play");
  places.push_back(any("SettingsCloseButton")->get<Button>()->rect);
  for (const UiPlace& p : places) {
    for (bool upright : {false, true}) {
      EXPECT_EQ(p.on(upright).offset, places[0].on(upright).offset);
      EXPECT_EQ(p.on(upright).anchor, places[0].on(upright).anchor);
    }
  }
}

TEST_F(Polish, TheCarouselOpensOnTheSelectedOneAndTheMenusBadgesCount) {
  store.setInt("SecilenKarakter", 2);
  store.setInt(content.characters[2].name, 0);
  open("KarakterScene");
  EXPECT_EQ(text("KarakterAd"), content.characters[2].name);
  int today = DailyRun::today;
  DailyRun::today = 20000;
  open("MenuScene");
  EXPECT_EQ(text("DailyBadge"), "New") << "today's daily run not played yet";
  EXPECT_FALSE(shown("MissionsBadge")) << "no goal done yet";
  store.setInt("Missions/Done", 4);
  DailyRun::Finish(store, DailyRun::today - 1, 99, "frames 1\n");
  open("MenuScene");
  EXPECT_EQ(text("DailyBadge"), "New") << "a best of another day";
  DailyRun::Finish(store, DailyRun::today, 321, "frames 1\n");
  open("MenuScene");
  EXPECT_EQ(text("DailyBadge"), "321");
  EXPECT_TRUE(shown("MissionsBadge"));
  EXPECT_EQ(text("MissionsBadge"), "4");
  DailyRun::today = today;
}

// The menu's street and the chosen character show in both arrangements, the camera drifting about
// them; with reduced motion it stands still.
TEST_F(Polish, TheMenusFigureStandsOnTheStreetUnderADriftingCamera) {
  open("MenuScene");
  for (const Viewport& screen : {Viewport{{390, 844}, 1}, Viewport{{1280, 720}, 1}, Viewport{{768, 1024}, 2}}) {
    rt.input().setViewport(screen);
    frames(1);
    EXPECT_TRUE(shown("StageFigure")) << screen.pixels.x << "x" << screen.pixels.y;
    EXPECT_GT(rt.find("Street")->get<MeshRenderer>()->size.x, 0);
  }
  for (bool reduced : {false, true}) {
    GameSettings::current.reducedMotion = reduced;
    open("MenuScene");
    frames(1);
    Vec3 before = rt.mainCamera()->transform().position();
    frames(120);
    Vec3 after = rt.mainCamera()->transform().position();
    EXPECT_EQ(glm::distance(before, after) > 0.01f, !reduced) << (reduced ? "reduced motion" : "drifts");
    EXPECT_LT(glm::distance(before, after), 2) << "slowly";
  }
  GameSettings::current = GameSettings{};
}
