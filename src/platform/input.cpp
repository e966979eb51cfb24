// Input events, their names, and what the input phase makes of them for the frame.
#include "platform/input.h"

namespace {
// In the order of Key's enumerators: keyName indexes by the key's value and fromName casts the
// index back, so "Up" at 4 is Key::Up. A list too short would still compile, with empty names at
// its end.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kKeyNames = {
    "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Escape", "Enter", "Space",
    "B", "C", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "T", "U", "V", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Backspace", "Tab"};
// TouchPhase has no Count, so the 5 is written by hand: a new phase needs a name and a larger size
// here, or touchPhaseName reads past the end.
constexpr std::array<std::string_view, 5> kPhaseNames = {"began", "moved", "stationary", "ended", "canceled"};
constexpr std::array<std::string_view, static_cast<int>(PadButton::Count)> kPadNames = {"A",  "B",    "Start", "Up",
                                                                                        "Down", "Left", "Right"};

// The match is exact, case included ("w" is no key), and `out` keeps its value when nothing
// matches.
template <class E, size_t N>
bool fromName(const std::array<std::string_view, N>& names, std::string_view name, E& out) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}
}  // namespace

bool keyFromName(std::string_view name, Key& key) { return fromName(kKeyNames, name, key); }
std::string_view keyName(Key key) { return kKeyNames[static_cast<size_t>(key)]; }
bool touchPhaseFromName(std::string_view name, TouchPhase& phase) { return fromName(kPhaseNames, name, phase); }
std::string_view touchPhaseName(TouchPhase phase) { return kPhaseNames[static_cast<size_t>(phase)]; }
bool padButtonFromName(std::string_view name, PadButton& button) { return fromName(kPadNames, name, button); }
std::string_view padButtonName(PadButton button) { return kPadNames[static_cast<size_t>(button)]; }

// One key for each KeyAction, in that enum's order, since `key` indexes by the action.
KeyBindings::KeyBindings() : keys_{Key::W, Key::S, Key::A, Key::D, Key::P, Key::Backspace, Key::Enter} {}

bool KeyBindings::bindable(Key key) {
  switch (key) {
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
    case Key::Escape:
    case Key::Space:
    case Key::Count: return false;
    default: return true;
  }
}

// `mine` refers into the array and is written last, as the loop still needs the old key. Binding
// Jump (W) to P first hands W to Pause, then gives P to Jump; binding an action to the key it has
// changes nothing.
bool KeyBindings::bind(KeyAction action, Key key) {
  if (!bindable(key)) return false;
  Key& mine = keys_[static_cast<size_t>(action)];
  for (Key& other : keys_) {
    if (other == key) other = mine;
  }
  mine = key;
  return true;
}

bool KeyBindings::means(Key key, KeyAction action) const {
  if (this->key(action) == key) return true;
  switch (action) {
    case KeyAction::Jump: return key == Key::Up;
    case KeyAction::Roll: return key == Key::Down;
    case KeyAction::Left: return key == Key::Left;
    case KeyAction::Right: return key == Key::Right;
    case KeyAction::Back: return key == Key::Escape;
    case KeyAction::Press: return key == Key::Space;
    case KeyAction::Pause:
    case KeyAction::Count: return false;
  }
  return false;
}

// Goes through Input's own `means`, so a key typed into a text field sets off no action here.
bool Input::actionWentDown(KeyAction action) const {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (keys_[static_cast<size_t>(k)] && means(static_cast<Key>(k), action)) return true;
  }
  return false;
}

bool Input::means(Key key, KeyAction action) const {
  // Space is named apart because it is not bindable, yet types. Enter and Tab are bindable but add
  // no character, so they still act: in a text field Backspace, bound to Back by default, just
  // deletes, while Escape still goes back.
  bool typesText = key == Key::Space || (KeyBindings::bindable(key) && key != Key::Enter && key != Key::Tab);
  return !(textEntry_ && typesText) && bindings.means(key, action);
}

using Kind = InputEvent::Kind;

void Input::pressKey(Key key) { queue({.kind = Kind::Key, .key = key}); }
void Input::touch(int id, TouchPhase phase, Vec2 position) {
  queue({.kind = Kind::Touch, .phase = phase, .id = id, .position = position});
}
void Input::tap(Vec2 position) {
  touch(0, TouchPhase::Began, position);
  touch(0, TouchPhase::Ended, position);
}
void Input::pressButton(std::string_view name) { queue({.kind = Kind::Press, .name = std::string(name)}); }
void Input::setBackground(bool inBackground) { queue({.kind = Kind::Background, .on = inBackground}); }
void Input::pressPad(PadButton button) { queue({.kind = Kind::Pad, .pad = button}); }
void Input::setViewport(const Viewport& screen) { queue({.kind = Kind::Viewport, .screen = screen}); }
void Input::type(std::string_view text) { queue({.kind = Kind::Text, .name = std::string(text)}); }

void Input::queue(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::setAside(const InputEvent& event) {
  // The back key is judged with text entry in mind, so a Backspace typed into a field does not
  // stop the replay. Moves and lifts of a finger do not count either.
  bool leave = (event.kind == Kind::Key && means(event.key, KeyAction::Back)) || (event.kind == Kind::Pad && event.pad == PadButton::B) ||
               (event.kind == Kind::Touch && event.phase == TouchPhase::Began) || (event.kind == Kind::Pointer && event.on) ||
               (event.kind == Kind::Background && event.on);
  // Once asked, the stop stays asked until a replay starts or ends.
  replayStopAsked_ = replayStopAsked_ || leave;
  if (event.kind == Kind::Viewport) liveScreen_ = event.screen;
  if (event.kind == Kind::Background) liveBackground_ = event.on;
}

// An empty string stands for no fault, so `why` must say something.
void Input::replayRefused(std::string why) {
  if (replayFault_.empty()) replayFault_ = std::move(why);
}

void Input::startReplay(const Viewport& screen) {
  // With a replay already playing, the current screen and background are that replay's; saving
  // them would lose the player's own.
  if (!replaying_) {
    liveScreen_ = screen;
    liveBackground_ = inBackground_;
  }
  replaying_ = true;
  replayStopAsked_ = false;
  replayFault_.clear();
  fed_.clear();
  liftFingers();
}

void Input::endReplay() {
  // Without a replay the saved background is stale and must not overwrite the current one.
  if (!replaying_) return;
  replaying_ = false;
  replayStopAsked_ = false;
  replayFault_.clear();
  fed_.clear();
  liftFingers();
  inBackground_ = liveBackground_;
  // Queued rather than applied here, because the dispatcher must rebuild its layout from the same
  // event.
  setViewport(liveScreen_);
}

// Drops the fingers without an Ended phase or a pointer-up, so no press is completed. A later move
// of a dropped finger lists it again but does not drive the pointer, which takes a new Began.
void Input::liftFingers() {
  touchCount_ = 0;
  primaryTouch_ = -1;
  pointerHeld_ = false;
}

Input::PointerChange Input::apply(const InputEvent& e) {
  using K = Kind;
  switch (e.kind) {
    case K::Key:
      keys_[static_cast<int>(e.key)] = true;
      if (e.key == Key::Backspace) typed_ += '\b';
      lastDevice_ = InputDevice::Keyboard;
      break;
    case K::Pad:
      pads_[static_cast<int>(e.pad)] = true;
      lastDevice_ = InputDevice::Pad;
      break;
    case K::Touch:
      lastDevice_ = InputDevice::Touch;
      return applyTouch(e.id, e.phase, e.position);
    case K::Pointer:
      lastDevice_ = InputDevice::Touch;
      return movePointer(e.on, e.position);
    case K::Background:
      inBackground_ = e.on;
      // Remembered apart from the state, so leaving and coming back within one frame still counts
      // as background.
      backgroundThisFrame_ = backgroundThisFrame_ || e.on;
      break;
    case K::Viewport: newScreen(e.screen); break;
    case K::Text: typed_ += e.name; break;
    // The dispatcher carries these out itself, and they leave the input state as it is.
    case K::Press:
    case K::Ad:
    case K::AdWatched: break;
  }
  return PointerChange::None;
}

void Input::newScreen(const Viewport& screen) {
  bool upright = UiLayout(screen).upright();
  // Compared before `upright_` is overwritten. Turning and turning back in one frame still reads
  // as turned.
  turned_ = turned_ || (screenKnown_ && upright != upright_);
  upright_ = upright;
  screenKnown_ = true;
}

// Down and up flags can both be set in one frame, as after a tap; `pointerHeld_` then tells the
// latest state.
Input::PointerChange Input::movePointer(bool down, Vec2 position) {
  pointerPosition_ = position;
  pointerHeld_ = down;
  (down ? pointerWentDown_ : pointerWentUp_) = true;
  return down ? PointerChange::Down : PointerChange::Up;
}

Touch* Input::findTouch(int id) {
  for (int i = 0; i < touchCount_; ++i) {
    if (touches_[i].id == id) return &touches_[i];
  }
  return nullptr;
}

Input::PointerChange Input::applyTouch(int id, TouchPhase phase, Vec2 position) {
  Touch* t = findTouch(id);
  if (!t) {
    // With ten fingers listed, an eleventh is ignored. Ended ones hold their places until
    // endFrame.
    if (touchCount_ == kMaxTouches) return PointerChange::None;
    t = &touches_[touchCount_++];
    t->id = id;
  }
  t->phase = phase;
  t->position = position;

  // A second finger does not take the pointer over, not even when the first lifts: the next Began
  // after that does.
  if (phase == TouchPhase::Began && primaryTouch_ < 0) primaryTouch_ = id;
  if (id != primaryTouch_) return PointerChange::None;
  switch (phase) {
    case TouchPhase::Began: return movePointer(true, position);
    case TouchPhase::Moved:
    case TouchPhase::Stationary: pointerPosition_ = position; break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      primaryTouch_ = -1;
      return movePointer(false, position);
  }
  return PointerChange::None;
}

void Input::endFrame() {
  keys_.fill(false);
  pads_.fill(false);
  backgroundThisFrame_ = false;
  turned_ = false;
  pointerWentDown_ = false;
  pointerWentUp_ = false;
  typed_.clear();
  // Closes the gaps in place, keeping the order: `kept` never passes `i`, so no unread touch is
  // overwritten. Finger 1 ended and finger 2 moved leaves finger 2 at index 0, stationary.
  int kept = 0;
  for (int i = 0; i < touchCount_; ++i) {
    Touch t = touches_[i];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Stationary;
    touches_[kept++] = t;
  }
  touchCount_ = kept;
}
