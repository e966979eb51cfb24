// Input: every outside action is an event that a front end (window, browser, headless script)
// queues; the frame's input phase dispatches the queue in order, and the rest of the frame reads
// what came of it: keys and pad buttons that went down, the primary pointer, the touch list.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ui_layout.h"

// A key's value is stored in profiles (the key bindings): new keys go at the end.
enum class Key : uint8_t {
  W, A, S, D, Up, Down, Left, Right, Escape, Enter, Space,
  B, C, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, T, U, V, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Backspace, Tab,
  Count
};

// What the keyboard's keys do. Each action is bound to one key, which the player may choose;
// besides, the arrows jump, roll and change lane in a run and move the focus ring, Space presses,
// and Escape is always the back key (the pause in a run), so the pause menu and its settings can
// always be reached. Those keys keep their roles and take no binding.
enum class KeyAction : uint8_t { Jump, Roll, Left, Right, Pause, Back, Press, Count };

class KeyBindings {
 public:
  static constexpr int kActions = static_cast<int>(KeyAction::Count);
  // W, S, A, D, P, Backspace and Enter.
  KeyBindings();
  Key key(KeyAction action) const { return keys_[static_cast<size_t>(action)]; }
  // Binds the action to the key; the action that had the key takes this one's old key, so no key
  // is lost. False, and nothing changes, for a key that takes no binding.
  bool bind(KeyAction action, Key key);
  // The arrows, Space and Escape keep their own roles.
  static bool bindable(Key key);
  // The key does the action: bound to it, or by its fixed role.
  bool means(Key key, KeyAction action) const;
  bool operator==(const KeyBindings&) const = default;

 private:
  std::array<Key, kActions> keys_;
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

// A gamepad's buttons as the game knows them; the directions are the D-pad's or the left stick's.
enum class PadButton : uint8_t { A, B, Start, Up, Down, Left, Right, Count };

struct Touch {
  int id = 0;
  Vec2 position{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// Parses "W", "Up", "Escape", ...; false for an unknown name.
bool keyFromName(std::string_view name, Key& key);
std::string_view keyName(Key key);
bool touchPhaseFromName(std::string_view name, TouchPhase& phase);
std::string_view touchPhaseName(TouchPhase phase);
bool padButtonFromName(std::string_view name, PadButton& button);
std::string_view padButtonName(PadButton button);

// What the player last played with: keys, fingers (the mouse too) or a gamepad. Keys until a
// finger or a pad is seen.
enum class InputDevice : uint8_t { Keyboard, Touch, Pad };

struct InputEvent {
  enum class Kind : uint8_t {
    Key,         // `key` went down
    Touch,       // finger `id` at `position` in `phase`
    Pointer,     // the primary pointer went down (`on`) or up at `position`
    Press,       // the button `name` (an object name or "Class.Operation") is pressed
    Ad,          // the player watches the ad on screen to the end (`on`) or closes it
    AdWatched,   // the countdown of the ad on screen has run out (the ad network's own event)
    Background,  // the app went to the background (`on`) or came back
    Pad,         // `pad` went down
    Viewport,    // the screen is now `screen`
    Text,        // the player typed `name` (UTF-8), into whatever takes text
  };
  Kind kind = Kind::Key;
  Key key = Key::W;
  PadButton pad = PadButton::A;
  TouchPhase phase = TouchPhase::Began;
  bool on = false;
  int id = 0;
  Vec2 position{0, 0};
  std::string name{};
  Viewport screen{};
};

class Input {
 public:
  static constexpr int kMaxTouches = 10;

  Input() {
    queue_.reserve(64);
    fed_.reserve(64);
  }

  // Events from a front end, queued for the next frame's input phase.
  void pressKey(Key key);
  // A finger; the first finger down also drives the primary pointer.
  void touch(int id, TouchPhase phase, Vec2 position);
  // A finger put down and lifted at one place within one frame.
  void tap(Vec2 position);
  void pressButton(std::string_view name);
  void setBackground(bool inBackground);
  void pressPad(PadButton button);
  void setViewport(const Viewport& screen);
  void type(std::string_view text);
  void queue(InputEvent event);

  // While a replay plays, the input phase carries out only its events (`feed`) and sets aside what
  // a front end queued; of that, Escape, the pad's B, a finger or the pointer going down and going
  // to the background ask the replay to stop, and the screen and the background are kept for when
  // the replay ends, which hands them back (`screen` and the state at the start when they did not
  // change). A replay's event that cannot be carried out stops it too, with the reason
  // (`replayFault`). Nothing of a replay outlives it: its start and its end drop the events not yet
  // carried out and lift the fingers that are down. A replay started while one plays takes its
  // place and keeps what was kept.
  void startReplay(const Viewport& screen);
  void endReplay();
  void feed(InputEvent event) { fed_.push_back(std::move(event)); }
  bool replaying() const { return replaying_; }
  bool replayStopAsked() const { return replayStopAsked_; }
  const std::string& replayFault() const { return replayFault_; }
  const std::vector<InputEvent>& queued() const { return queue_; }

  // What the keys mean, set from the player's settings.
  KeyBindings bindings;
  // The next key event is taken as the player's choice of a key (the settings' binding row): it
  // goes to `takeChosenKey` and does nothing else.
  void chooseKey(bool on) { choosingKey_ = on; }
  bool choosingKey() const { return choosingKey_; }
  void keyChosen(Key key) {
    choosingKey_ = false;
    chosenKey_ = key;
    hasChosenKey_ = true;
  }
  bool takeChosenKey(Key& key) {
    if (!hasChosenKey_) return false;
    hasChosenKey_ = false;
    key = chosenKey_;
    return true;
  }

  // What the frame reads.
  bool keyWentDown(Key key) const { return keys_[static_cast<int>(key)]; }
  // A key that does the action went down.
  bool actionWentDown(KeyAction action) const;
  // The key does the action; while a field takes text, a key that types (a letter, a digit, Space,
  // Backspace) does only that.
  bool means(Key key, KeyAction action) const;
  bool padWentDown(PadButton button) const { return pads_[static_cast<int>(button)]; }
  bool pointerWentDown() const { return pointerWentDown_; }
  bool pointerWentUp() const { return pointerWentUp_; }
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointerPosition_; }
  // In the background at some moment of this frame (the window lost focus, the tab was hidden).
  bool inBackground() const { return inBackground_ || backgroundThisFrame_; }
  // The screen turned between sideways and upright in this frame (the screen's first size is no
  // turn, nor a new size of the same arrangement).
  bool turned() const { return turned_; }
  std::span<const Touch> touches() const { return {touches_.data(), static_cast<size_t>(touchCount_)}; }
  // What was typed this frame, in order, each Backspace among it as '\b'.
  const std::string& typed() const { return typed_; }

  // A field takes typed text (a name being entered): Space is then a character, not a press of the
  // focus ring's button, and a front end without a keyboard of its own shows one.
  void setTextEntry(bool on) { textEntry_ = on; }
  bool textEntry() const { return textEntry_; }

  // Kept across scenes, so a run names its moves for the device the menu was played with.
  InputDevice lastDevice() const { return lastDevice_; }

  // For the input phase. How an event moved the primary pointer.
  enum class PointerChange : uint8_t { None, Down, Up };
  PointerChange apply(const InputEvent& event);
  // Hands the queue over, leaving `spare` (emptied) in its place; the same for a replay's events.
  void takeQueue(std::vector<InputEvent>& spare) {
    spare.clear();
    spare.swap(queue_);
  }
  void takeFed(std::vector<InputEvent>& spare) {
    spare.clear();
    spare.swap(fed_);
  }
  // A front end's event that came while a replay plays.
  void setAside(const InputEvent& event);
  // A replay's event could not be carried out, for this reason (the first is kept).
  void replayRefused(std::string why);
  // After the frame: went-down flags clear, ended touches leave the list, the rest become stationary.
  void endFrame();

 private:
  Touch* findTouch(int id);
  PointerChange applyTouch(int id, TouchPhase phase, Vec2 position);
  PointerChange movePointer(bool down, Vec2 position);
  void newScreen(const Viewport& screen);
  void liftFingers();

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> fed_;
  bool choosingKey_ = false;
  bool hasChosenKey_ = false;
  Key chosenKey_ = Key::W;
  bool replaying_ = false;
  bool replayStopAsked_ = false;
  std::string replayFault_;
  Viewport liveScreen_{};
  bool liveBackground_ = false;
  std::array<bool, static_cast<int>(Key::Count)> keys_{};
  std::array<bool, static_cast<int>(PadButton::Count)> pads_{};
  bool pointerWentDown_ = false;
  bool pointerWentUp_ = false;
  bool pointerHeld_ = false;
  bool inBackground_ = false;
  bool backgroundThisFrame_ = false;
  bool screenKnown_ = false;
  bool upright_ = false;
  bool turned_ = false;
  Vec2 pointerPosition_{0, 0};
  std::string typed_;
  bool textEntry_ = false;
  InputDevice lastDevice_ = InputDevice::Keyboard;
  int primaryTouch_ = -1;
  std::array<Touch, kMaxTouches> touches_{};
  int touchCount_ = 0;
};
