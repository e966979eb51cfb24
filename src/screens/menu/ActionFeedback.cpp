// Refusal messages, the shake and the disabled look.
#include "screens/menu/ActionFeedback.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"
#include "screens/settings/Settings.h"

namespace {
constexpr float kMessageGap = 6;  // layout units between a button's top and the message
constexpr Vec2 kMessageSize{220, 26};
constexpr double kShakeRate = 40;  // radians a second

// Moves a button and its words to `rest` shifted by `by`, in both arrangements.
void moveTo(GameObject& object, const UiPlace& rest, Vec2 by) {
  if (auto* b = object.get<Button>()) b->rect.moveFrom(rest, by);
  if (auto* l = object.get<Label>()) l->rect.moveFrom(rest, by);
}

// A place just above `over`, `size` large.
UiRect above(const UiRect& over, Vec2 size, float gap) {
  UiRect r = over;
  r.offset.y += over.size.y * 0.5f + gap + size.y * 0.5f;
  r.size = size;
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
  message->rect = UiPlace{above(button.rect.sideways, kMessageSize, kMessageGap), above(button.rect.upright, kMessageSize, kMessageGap)};
  if (auto* plate = message->gameObject().get<Image>()) plate->rect = message->rect;
  message->gameObject().setActive(true);
  messageLeft_ = kMessageSeconds;
  refused_ = &button;
  if (GameSettings::current.reducedMotion) return;
  shaken_ = &button;
  rest_ = button.rect;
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
  // A sine that dies away over the shake.
  float t = static_cast<float>(kShakeSeconds - shakeLeft_);
  float fade = static_cast<float>(shakeLeft_ / kShakeSeconds);
  moveTo(shaken_->gameObject(), rest_, Vec2{kShakeWidth * fade * std::sin(t * static_cast<float>(kShakeRate)), 0});
}

void ActionFeedback::stopShake() {
  if (shaken_) moveTo(shaken_->gameObject(), rest_, Vec2{0, 0});
  shaken_ = nullptr;
}

void ActionFeedback::lateUpdate() {
  for (const Guard& g : guards_) g.button->looksDisabled = g.test() != nullptr;
}
