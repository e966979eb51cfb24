// Input as the frame's input phase makes it: a gamepad's readings as presses, the click rule, the
// focus ring moving between the buttons a finger can reach, and a replay's input beside the player's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/gamepad.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace {
// Lists the buttons each reading presses, with "|" closing every reading: A held over two readings
// gives A, |, |. One PadPresses serves them all, since whether a reading is a new press depends on
// the ones before it.
std::vector<std::string> pressesOf(std::vector<PadReading> readings) {
  Input input;
  PadPresses pad;
  std::vector<std::string> out;
  for (const PadReading& r : readings) {
    pad.read(r, input);
    for (const InputEvent& e : input.queued()) out.emplace_back(padButtonName(e.pad));
    std::vector<InputEvent> spent;
    // Empties the queue, so the next reading lists only its own presses.
    input.takeQueue(spent);
    out.emplace_back("|");
  }
  return out;
}

PadReading stick(float x, float y) {
  PadReading r;
  r.stickX = x;
  r.stickY = y;
  return r;
}

PadReading holding(PadButton b) {
  PadReading r;
  r.held[static_cast<int>(b)] = true;
  return r;
}
}  // namespace

TEST(Gamepad, ButtonsCountWhenTheyGoDownAndTheStickOncePerPush) {
  EXPECT_EQ(pressesOf({holding(PadButton::A), holding(PadButton::A), PadReading{}, holding(PadButton::A)}),
            (std::vector<std::string>{"A", "|", "|", "|", "A", "|"}));
  // Past half way it presses the way it leans most; it must come back under a third to press again.
  EXPECT_EQ(pressesOf({stick(0.4f, 0), stick(0.6f, 0.2f), stick(0.9f, 0), stick(0.4f, 0), stick(-0.2f, -0.7f), stick(0.1f, 0),
                       stick(-0.3f, 0.8f)}),
            (std::vector<std::string>{"|", "Right", "|", "|", "|", "|", "|", "Down", "|"}));
}

namespace {
struct Pressed : Component {
  COMPONENT(Pressed)
  OPERATIONS(Hit)
  void Hit() { log.push_back(runtime().inputDispatch().focused() ? "ring" : "finger"); }
  std::vector<std::string> log;
};

// Buttons on the 1280x720 canvas, by their centre's offset from the middle.
struct Screen : ::testing::Test {
  MemoryStore store;
  Runtime rt{store, 1};
  Pressed* pressed = nullptr;

  Screen() {
    rt.log().setEcho(false);
    pressed = &rt.create("target").add<Pressed>();
  }
  Button& button(const char* name, Vec2 at, Vec2 size = {100, 100}) {
    GameObject& o = rt.create(name);
    Button& b = o.add<Button>(UiRect{{0.5f, 0.5f}, at, size});
    b.bind(*pressed, "Hit");
    return b;
  }
  // Empty when the ring is hidden, even if a button is still remembered as focused.
  std::string focus() {
    const Button* b = rt.inputDispatch().focused();
    return rt.inputDispatch().ringShown() && b ? b->gameObject().name() : "";
  }
  // The key waits in the queue until the step handles it, so focus is read after the frame.
  std::string after(Key key) {
    rt.input().pressKey(key);
    rt.step(1.0 / 60);
    return focus();
  }
};
}  // namespace

TEST_F(Screen, TheRingGoesToTheNearestReachableButtonThatWay) {
  button("middle", {0, 0});
  button("right", {300, 20});
  button("farRight", {600, 0});
  button("upLeft", {-250, 200});
  Button& disabled = button("left", {-300, 0});
  disabled.interactable = false;
  button("under", {0, -250});
  // Same centre as "under" and larger than it, so the panel covers the whole button.
  rt.create("panel").add<Image>("panel", UiRect{{0.5f, 0.5f}, {0, -250}, {300, 200}});
  rt.step(1.0 / 60);
  EXPECT_EQ(focus(), "");
  EXPECT_EQ(after(Key::Right), "middle") << "the first key shows the ring, nearest the middle of the screen";
  EXPECT_EQ(after(Key::Right), "right");
  EXPECT_EQ(after(Key::Right), "farRight");
  EXPECT_EQ(after(Key::Right), "farRight") << "nothing further that way";
  EXPECT_EQ(after(Key::Left), "right");
  EXPECT_EQ(after(Key::Left), "middle");
  // "left" lies straight that way but is disabled, so the ring takes the button at (-250, 200), up
  // and to the side.
  EXPECT_EQ(after(Key::Left), "upLeft") << "a disabled button is passed over";
  EXPECT_EQ(after(Key::Down), "middle");
  EXPECT_EQ(after(Key::Down), "middle") << "the button under the panel is out of reach";
  // Moving the ring must not press anything; only Enter does.
  EXPECT_TRUE(pressed->log.empty());
  EXPECT_EQ(after(Key::Enter), "middle");
  EXPECT_EQ(pressed->log, (std::vector<std::string>{"ring"}));
}

TEST_F(Screen, AFingerHidesTheRingAndClicksOnlyWithinTheSlop) {
  Button& middle = button("middle", {0, 0});
  rt.step(1.0 / 60);
  // A first key brings the ring up, so there is one for the finger to hide.
  after(Key::Down);
  ASSERT_EQ(focus(), "middle");
  Vec2 centre{640, 360};
  // Half the height as laid out on the screen, for finding the button's lower edge.
  float edge = rt.inputDispatch().layout().place(middle.rect).size.y / 2;
  struct Case {
    Vec2 down, up;
    bool clicks;
  };
  // A finger may move 20 and still click, but not 21. The third moves only 10, within the slop,
  // yet lifts 5 past the edge and so doesn't click.
  for (Case c : {Case{centre, centre + Vec2{20, 0}, true}, Case{centre, centre + Vec2{21, 0}, false},
                 Case{centre + Vec2{0, edge - 5}, centre + Vec2{0, edge + 5}, false}}) {
    pressed->log.clear();
    rt.input().touch(0, TouchPhase::Began, c.down);
    rt.step(1.0 / 60);
    EXPECT_EQ(focus(), "") << "a finger down hides the ring";
    rt.input().touch(0, TouchPhase::Ended, c.up);
    rt.step(1.0 / 60);
    EXPECT_EQ(pressed->log, c.clicks ? std::vector<std::string>{"finger"} : std::vector<std::string>{}) << c.up.x << " " << c.up.y;
  }
}

// While a replay plays, the player's input is set aside (a recording hears it, and not the
// replay's); nothing of the replay outlives it: its events not yet carried out, its fingers, its
// background. The player's screen and background come back.
TEST_F(Screen, NothingOfAReplayOutlivesIt) {
  button("middle", {0, 0});
  Input& in = rt.input();
  std::vector<InputEvent::Kind> heard;
  rt.setInputListener([&](const InputEvent& e) { heard.push_back(e.kind); });
  in.startReplay(rt.inputDispatch().layout().viewport());
  in.feed({.kind = InputEvent::Kind::Background, .on = true});
  in.feed({.kind = InputEvent::Kind::Touch, .phase = TouchPhase::Began, .id = 5, .position = {10, 10}});
  in.pressKey(Key::D);
  in.setViewport(Viewport{{800, 600}});
  rt.step(1.0 / 60);
  EXPECT_TRUE(in.inBackground());
  EXPECT_EQ(in.touches().size(), 1u);
  EXPECT_FALSE(in.keyWentDown(Key::D));
  EXPECT_FALSE(in.replayStopAsked()) << "a key the game plays with does not stop it";
  EXPECT_EQ(rt.inputDispatch().layout().viewport().pixels, (Vec2{1280, 720}));
  in.feed({.kind = InputEvent::Kind::Press, .name = "middle"});
  in.endReplay();
  rt.step(1.0 / 60);
  EXPECT_TRUE(pressed->log.empty()) << "the replay's press was dropped with it";
  EXPECT_FALSE(in.inBackground());
  EXPECT_TRUE(in.touches().empty());
  EXPECT_EQ(rt.inputDispatch().layout().viewport().pixels, (Vec2{800, 600}));
  EXPECT_EQ(heard, (std::vector<InputEvent::Kind>{InputEvent::Kind::Key, InputEvent::Kind::Viewport, InputEvent::Kind::Viewport}));
  rt.input().tap(rt.inputDispatch().layout().place(rt.find("middle")->get<Button>()->rect).centre());
  rt.step(1.0 / 60);
  EXPECT_EQ(pressed->log, (std::vector<std::string>{"finger"})) << "the player's finger is the primary one again";
}

// Binding a key swaps it with the action that had it, so every action keeps a key of its own; the
// arrows, Space and Escape take no binding and keep their roles beside the bound keys.
TEST(KeyBindings, ABoundKeySwapsAndTheFixedKeysKeepTheirRoles) {
  struct Case {
    KeyAction action;
    Key key;
    bool bound;
    Key jump, roll;  // after the binding
  };
  const Case cases[] = {
      {KeyAction::Jump, Key::J, true, Key::J, Key::S},
      {KeyAction::Jump, Key::S, true, Key::S, Key::W},
      {KeyAction::Roll, Key::W, true, Key::S, Key::W},
      {KeyAction::Jump, Key::W, true, Key::W, Key::S},
      {KeyAction::Jump, Key::Escape, false, Key::W, Key::S},
      {KeyAction::Roll, Key::Up, false, Key::W, Key::S},
      {KeyAction::Jump, Key::Space, false, Key::W, Key::S},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(keyName(c.key)));
    KeyBindings keys;
    EXPECT_EQ(keys.bind(c.action, c.key), c.bound);
    EXPECT_EQ(keys.key(KeyAction::Jump), c.jump);
    EXPECT_EQ(keys.key(KeyAction::Roll), c.roll);
    for (int a = 0; a < KeyBindings::kActions; ++a) {
      for (int b = a + 1; b < KeyBindings::kActions; ++b) EXPECT_NE(keys.key(KeyAction(a)), keys.key(KeyAction(b)));
    }
  }
  KeyBindings keys;
  keys.bind(KeyAction::Back, Key::Q);
  EXPECT_TRUE(keys.means(Key::Escape, KeyAction::Back)) << "Escape is always the back key";
  EXPECT_TRUE(keys.means(Key::Q, KeyAction::Back));
  EXPECT_FALSE(keys.means(Key::Backspace, KeyAction::Back));
  EXPECT_TRUE(keys.means(Key::Up, KeyAction::Jump));
  EXPECT_TRUE(keys.means(Key::Space, KeyAction::Press));
  EXPECT_TRUE(keys.means(Key::Enter, KeyAction::Press));
}

// Every key the script and a recording name reads back as itself.
TEST(KeyBindings, EveryKeysNameReadsBack) {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    Key back;
    ASSERT_TRUE(keyFromName(keyName(Key(k)), back)) << k;
    EXPECT_EQ(back, Key(k));
  }
}
