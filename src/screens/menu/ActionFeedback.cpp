// Refusal messages, the shake and the disabled look.
#include "screens/menu/ActionFeedback.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/portable_math.h"
#include "platform/time.h"
#include "platform/ui_layout.h"
#include "screens/settings/Settings.h"

namespace {
constexpr float kMessageGap = 6;  // layout units between a button's top and the message
constexpr Vec2 kMessageSize{220, 26};
constexpr double kShakeRate = 40;  // radians a second

// The places of a button, its words and its icons, which a shake moves together.
void placesOf(GameObject& object, std::vector<UiPlace*>& out) {
  out.clear();
  if (auto* b = object.get<Button>()) out.push_back(&b->rect);
  if (auto* l = object.get<Label>()) out.push_back(&l->rect);
  for (GameObject* child : object.children()) {
    if (auto* icon = child->get<Image>(); icon && icon->passThrough) out.push_back(&icon->rect);
  }
}

// A place just above `over`, `size` large, or below it where above would leave the smallest safe
// area of its arrangement (`frame`, in layout units), and moved sideways to lie inside it. Inside
// that area it lies inside the safe area of every screen of the arrangement, beside its button.
UiRect beside(const UiRect& over, Vec2 size, float gap, Vec2 frame) {
  UiRect r = over;
  r.size = size;
  float reach = over.size.y * 0.5f + gap + size.y * 0.5f;
  float top = (1 - over.anchor.y) * frame.y, left = -over.anchor.x * frame.x, right = (1 - over.anchor.x) * frame.x;
  r.offset.y = over.offset.y + reach + size.y * 0.5f <= top ? over.offset.y + reach : over.offset.y - reach;
  r.offset.x = std::clamp(over.offset.x, left + size.x * 0.5f, right - size.x * 0.5f);
  return r;
}
}  // namespace

void ActionFeedback::snapshot(FieldWriter& out) const {
  out.field("message", message->gameObject().activeSelf() ? message->text() : std::string());
  out.field("shaking", shaken_ ? shaken_->gameObject().name() : std::string());
}

void ActionFeedback::guard(Button& button, RefusalTest test) {
  guards_.push_back({&button, test});
  button.watcher = this;
}

void ActionFeedback::onDestroy() {
  for (Guard& g : guards_) g.button->watcher = nullptr;
}

void ActionFeedback::tell(Button& button) {
  const char* why = nullptr;
  for (const Guard& g : guards_) {
    if (g.button == &button) why = g.test();
  }
  if (!why) return;
  stopShake();
  message->setText(why);
  message->rect = UiPlace{beside(button.rect.sideways, kMessageSize, kMessageGap, {UiLayout::kSidewaysFrameWidth, UiLayout::kSidewaysFrameHeight}),
                          beside(button.rect.upright, kMessageSize, kMessageGap, {UiLayout::kUprightFrameWidth, UiLayout::kUprightFrameHeight})};
  if (auto* plate = message->gameObject().get<Image>()) plate->rect = message->rect;
  message->gameObject().setActive(true);
  messageLeft_ = kMessageSeconds;
  refused_ = &button;
  if (GameSettings::current.reducedMotion) return;
  shaken_ = &button;
  placesOf(button.gameObject(), moved_);
  rests_.clear();
  for (UiPlace* place : moved_) rests_.push_back(*place);
  shakeLeft_ = kShakeSeconds;
}

void ActionFeedback::update() {
  double dt = time().unscaledDeltaTime;
  // The message goes after a moment, or with its button's panel.
  bool gone = refused_ && !refused_->gameObject().activeInHierarchy();
  if (messageLeft_ > 0 && ((messageLeft_ -= dt) <= 0 || gone)) {
    messageLeft_ = 0;
    message->gameObject().setActive(false);
  }
  if (!shaken_) return;
  shakeLeft_ -= dt;
  if (shakeLeft_ <= 0) {
    stopShake();
    return;
  }
  // A sine that dies away over the shake; each step sets the button from where it rests, so it
  // ends exactly there.
  float t = static_cast<float>(kShakeSeconds - shakeLeft_);
  float fade = static_cast<float>(shakeLeft_ / kShakeSeconds);
  moveBy(Vec2{kShakeWidth * fade * portable::sin(t * static_cast<float>(kShakeRate)), 0});
}

void ActionFeedback::stopShake() {
  if (shaken_) moveBy(Vec2{0, 0});
  shaken_ = nullptr;
}

void ActionFeedback::moveBy(Vec2 by) {
  for (size_t i = 0; i < moved_.size(); ++i) moved_[i]->moveFrom(rests_[i], by);
}

void ActionFeedback::lateUpdate() {
  for (const Guard& g : guards_) g.button->looksDisabled = g.test() != nullptr;
}
