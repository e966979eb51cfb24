// Dispatching input events: the ad's share, the click rule, presses by name and the focus ring.
#include "platform/input_dispatch.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/input_text.h"
#include "platform/runtime.h"
#include "platform/ui.h"

namespace {
// A piece of the UI: something drawn that a finger meets.
bool drawn(const GameObject& o) { return o.get<Image>() || o.get<Button>(); }

bool holds(const GameObject& ancestor, const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}
}  // namespace

Refusal InputDispatch::dispatch(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::Press: return pressByName(e.name);
    case K::Ad:
      if (e.on ? rt_.ads().finish() : rt_.ads().close()) return {};
      return {Refusal::NoAd, "no ad on screen"};
    case K::AdWatched: rt_.ads().watched(); return {};
    case K::Viewport:
      layout_ = UiLayout(e.screen);
      rt_.input().apply(e);
      return {};
    case K::Background: rt_.input().apply(e); return {};
    default: break;
  }
  if (rt_.ads().onScreen()) {
    adTakes(e);
    return {};
  }
  if (e.kind == K::Key && rt_.input().choosingKey()) {
    rt_.input().keyChosen(e.key);
    return {};
  }
  switch (rt_.input().apply(e)) {
    case Input::PointerChange::Down: pointerDown(e.position); break;
    case Input::PointerChange::Up: pointerUp(e.position); break;
    case Input::PointerChange::None: break;
  }
  if (e.kind == K::Key || e.kind == K::Pad) focusKey(e);
  return {};
}

// The ad's close button is its one button and takes the ring; while the ad asks whether to lose
// its reward, its two answers take it, on Keep watching first. A key or pad press closes the ad
// only once it has been watched to the end, so a press meant for the button that opened it cannot
// even ask; the back key and the close button ask at any time (and close at once what has no
// reward to lose), and over the question the back key keeps watching.
void InputDispatch::adTakes(const InputEvent& e) {
  using K = InputEvent::Kind;
  AdNetwork& ads = rt_.ads();
  bool asking = ads.onScreen()->asking;
  const Input& keys = rt_.input();
  bool back = (e.kind == K::Key && keys.means(e.key, KeyAction::Back)) || (e.kind == K::Pad && e.pad == PadButton::B);
  bool press = (e.kind == K::Key && keys.means(e.key, KeyAction::Press)) || (e.kind == K::Pad && e.pad == PadButton::A);
  bool left = (e.kind == K::Key && e.key == Key::Left) || (e.kind == K::Pad && e.pad == PadButton::Left);
  bool right = (e.kind == K::Key && e.key == Key::Right) || (e.kind == K::Pad && e.pad == PadButton::Right);
  if (e.kind == K::Key || e.kind == K::Pad) {
    bool wasShown = ringShown_;
    ringShown_ = true;
    if (back) {
      pressAd(asking ? AdButton::KeepWatching : AdButton::Close);
    } else if (!asking) {
      if (press && ads.onScreen()->watched) ads.close();
    } else if (wasShown && (left || right)) {
      adChoice_ = left ? AdButton::CloseAnyway : AdButton::KeepWatching;
    } else if (wasShown && press) {
      pressAd(adChoice_);
    }
    return;
  }
  bool down = e.kind == K::Pointer ? e.on : e.phase == TouchPhase::Began;
  bool up = e.kind == K::Pointer ? !e.on : e.phase == TouchPhase::Ended;
  AdButton under = adButtonAt(e.position);
  if (down) {
    ringShown_ = false;
    adPressed_ = under;
  } else if (up && adPressed_ != AdButton::None && adPressed_ == under) {
    adPressed_ = AdButton::None;
    pressAd(under);
  }
}

InputDispatch::AdButton InputDispatch::adButtonAt(Vec2 at) const {
  if (!rt_.ads().onScreen()->asking) return layout_.adCloseButton().contains(at) ? AdButton::Close : AdButton::None;
  if (layout_.adCloseAnyway().contains(at)) return AdButton::CloseAnyway;
  return layout_.adKeepWatching().contains(at) ? AdButton::KeepWatching : AdButton::None;
}

void InputDispatch::pressAd(AdButton button) {
  AdNetwork& ads = rt_.ads();
  switch (button) {
    case AdButton::Close:
      adChoice_ = AdButton::KeepWatching;
      ads.askToClose();
      break;
    case AdButton::CloseAnyway: ads.close(); break;
    case AdButton::KeepWatching: ads.keepWatching(); break;
    case AdButton::None: break;
  }
}

void InputDispatch::pointerDown(Vec2 at) {
  ringShown_ = false;
  focused_ = nullptr;
  pressed_ = buttonAt(at);
  pressedAt_ = at;
}

void InputDispatch::pointerUp(Vec2 at) {
  Button* pressed = pressed_;
  pressed_ = nullptr;
  if (pressed && buttonAt(at) == pressed && glm::distance(pressedAt_, at) <= kClickSlop * layout_.viewport().density) pressed->press();
}

Button* InputDispatch::buttonAt(Vec2 at) const { return dynamic_cast<Button*>(elementAt(rt_.uiElements(), layout_, at)); }

// ---- presses by name

// Pages of one screen may repeat a name (a tab on each page): the shown one of that name, else the
// first.
Button* InputDispatch::findButton(const std::string& name) const {
  Button *byName = nullptr, *byBinding = nullptr;
  for (const auto& o : rt_.objects()) {
    Button* b = o->get<Button>();
    if (!b) continue;
    if (o->name() == name && o->activeInHierarchy()) return b;
    if (!byName && o->name() == name) byName = b;
    if (!byBinding && b->bound() == name && o->activeInHierarchy()) byBinding = b;
  }
  return byName ? byName : byBinding;
}

std::string InputDispatch::coverOf(const Button& button) const {
  if (rt_.ads().onScreen()) return "the ad on screen";
  Component* top = elementAt(rt_.uiElements(), layout_, layout_.place(button.rect).centre());
  if (top == &button) return {};
  if (!top) return "the edge of the screen";
  // What covers it is named by the outermost piece of its panel that does not hold the button too.
  const GameObject* cover = &top->gameObject();
  for (const GameObject* up = cover->parent(); up && !holds(*up, button.gameObject()); up = up->parent()) {
    if (drawn(*up)) cover = up;
  }
  return "\"" + cover->name() + "\"";
}

// A hidden or disabled button is pressed all the same: it does nothing, and the trace says so.
Refusal InputDispatch::pressByName(const std::string& name) {
  Button* b = findButton(name);
  if (!b) return {Refusal::UnknownButton, "unknown button " + inQuotes(name) + " in scene \"" + rt_.sceneName() + "\""};
  if (b->gameObject().activeInHierarchy()) {
    std::string cover = coverOf(*b);
    if (!cover.empty()) {
      rt_.trace().event("click", {{"name", b->gameObject().name()}, {"ignored", "covered"}, {"by", cover}});
      return {Refusal::Covered, "button " + inQuotes(b->gameObject().name()) + " is covered by " + cover + ": no finger can reach it"};
    }
  }
  b->press();
  return {};
}

// ---- the focus ring

void InputDispatch::focusKey(const InputEvent& e) {
  using K = InputEvent::Kind;
  static constexpr std::pair<Key, Direction> kArrows[] = {
      {Key::Up, Direction::Up}, {Key::Down, Direction::Down}, {Key::Left, Direction::Left}, {Key::Right, Direction::Right}};
  static constexpr std::pair<PadButton, Direction> kPad[] = {{PadButton::Up, Direction::Up},
                                                             {PadButton::Down, Direction::Down},
                                                             {PadButton::Left, Direction::Left},
                                                             {PadButton::Right, Direction::Right}};
  for (auto [key, d] : kArrows) {
    if (e.kind == K::Key && e.key == key) navigate(d);
  }
  for (auto [pad, d] : kPad) {
    if (e.kind == K::Pad && e.pad == pad) navigate(d);
  }
  if ((e.kind == K::Key && rt_.input().means(e.key, KeyAction::Press)) || (e.kind == K::Pad && e.pad == PadButton::A)) {
    confirm();
  }
}

bool InputDispatch::canFocus(const Button& b) const {
  if (!b.focusable || !b.interactable || !b.isActiveAndEnabled()) return false;
  return elementAt(rt_.uiElements(), layout_, layout_.place(b.rect).centre()) == &b;
}

// The first button of the screen that the ring can take, nearest `point`.
Button* InputDispatch::nearestTo(Vec2 point) const {
  Button* best = nullptr;
  float bestDistance = 0;
  for (Component* e : rt_.uiElements()) {
    auto* b = dynamic_cast<Button*>(e);
    if (!b || !canFocus(*b)) continue;
    // Buttons placed alike on both sides are as near as each other, however the placing rounds.
    float d = glm::distance(layout_.place(b->rect).centre(), point);
    if (!best || d < bestDistance - 0.5f) {
      best = b;
      bestDistance = d;
    }
  }
  return best;
}

// The nearest button that way, a step across counting twice a step along.
Button* InputDispatch::nextFrom(const Button& from, Direction direction) const {
  Vec2 origin = layout_.place(from.rect).centre();
  Button* best = nullptr;
  float bestScore = 0;
  for (Component* e : rt_.uiElements()) {
    auto* b = dynamic_cast<Button*>(e);
    if (!b || b == &from || !canFocus(*b)) continue;
    Vec2 d = layout_.place(b->rect).centre() - origin;
    float along = direction == Direction::Right ? d.x : direction == Direction::Left ? -d.x : direction == Direction::Up ? d.y : -d.y;
    float across = direction == Direction::Right || direction == Direction::Left ? d.y : d.x;
    if (along <= 0) continue;
    float score = along + 2 * std::abs(across);
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  return best;
}

void InputDispatch::navigate(Direction direction) {
  bool shown = ringShown_ && focused_ && canFocus(*focused_);
  ringShown_ = true;
  if (!shown) {
    focused_ = nearestTo(layout_.screen() * 0.5f);
    return;
  }
  if (Button* next = nextFrom(*focused_, direction)) focused_ = next;
}

void InputDispatch::confirm() {
  bool shown = ringShown_ && focused_ && canFocus(*focused_);
  ringShown_ = true;
  if (!shown) {
    focused_ = nearestTo(layout_.screen() * 0.5f);
    return;
  }
  focused_->press();
}

void InputDispatch::settleFocus() {
  if (!ringShown_) {
    focused_ = nullptr;
    return;
  }
  if (!focused_ || !canFocus(*focused_)) focused_ = nearestTo(layout_.screen() * 0.5f);
}

void InputDispatch::forget(const Component& element) {
  if (focused_ == &element) focused_ = nullptr;
  if (pressed_ == &element) pressed_ = nullptr;
}
