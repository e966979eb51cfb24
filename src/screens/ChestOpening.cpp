// The chest's opening animation and the reward's flight.
#include "screens/ChestOpening.h"

#include <algorithm>

#include "economy/counters.h"
#include "platform/runtime.h"
#include "screens/Settings.h"

namespace {
// Plays the chest's opening once, driven by t_: negative while waiting, then the seconds since the
// open chest appeared, and past kFlightEnd when done. Each frame places the lid, glow and flyer
// from t_ alone, so a long frame skips ahead without drift. The flyer's active flag also holds
// back the totals until the reward lands.
constexpr float kLidLift = 50;   // reference pixels
constexpr float kRise = 110;
constexpr float kGlowFrom = 160, kGlowTo = 420;
constexpr float kGlowAlpha = 0.3f;  // at its brightest, fading as it grows

float share(double t, double from, double to) { return static_cast<float>(std::clamp((t - from) / (to - from), 0.0, 1.0)); }
// Quick at first, gentle at the end.
float easeOut(float k) { return 1 - (1 - k) * (1 - k); }
}  // namespace

void ChestOpening::snapshot(FieldWriter& out) const {
  out.field("opening", t_ >= 0 && t_ < kFlightEnd);
  out.field("flying", flyer->gameObject().activeSelf());
}

void ChestOpening::update() {
  if (t_ < 0 && openChest->activeSelf()) {
    begin();
  } else if (t_ >= 0 && t_ <= kFlightEnd) {
    // Unscaled time keeps the animation moving when the time scale is 0.
    t_ += runtime().time().unscaledDeltaTime;
    animate();
  }
  showTotals();
}

void ChestOpening::begin() {
  t_ = 0;
  lidRest_ = lid->rect.offset;
  const Reward* reward = shownReward();
  bool still = GameSettings::current.reducedMotion || !reward;
  if (still) {
    // Past the end, so update never animates: the lid is put straight at its lifted place and the
    // flyer is never shown.
    t_ = kFlightEnd + 1;
    lid->rect.offset = lidRest_ + Vec2{0, kLidLift};
    return;
  }
  flyer->setText(reward->picture->get<Label>()->text());
  flyerFrom_ = openChest->get<Image>()->rect.offset;
  flyer->rect.offset = flyerFrom_;
  flyer->gameObject().setActive(true);
  glow->gameObject().setActive(true);
  animate();
}

// The totals hold their old values while the reward flies, then count up to the new ones.
void ChestOpening::showTotals() {
  if (flyer->gameObject().activeSelf()) return;
  double dt = runtime().time().unscaledDeltaTime;
  bool instant = GameSettings::current.reducedMotion;
  showCounter(*goldText, gold_.step(ToplamAltin::coins, dt, instant));
  showCounter(*diamondText, diamonds_.step(ElmasControl::elmas, dt, instant));
}

const ChestOpening::Reward* ChestOpening::shownReward() const {
  for (const Reward& r : rewards) {
    if (r.picture->activeSelf()) return &r;
  }
  return nullptr;
}

void ChestOpening::animate() {
  // Halfway through kLidSeconds easeOut gives 0.75, so the lid is already 37.5 of its 50 up.
  lid->rect.offset = lidRest_ + Vec2{0, kLidLift * easeOut(share(t_, 0, kLidSeconds))};
  float g = share(t_, 0, kRiseEnd);
  glow->rect.size = Vec2{1, 1} * (kGlowFrom + (kGlowTo - kGlowFrom) * g);
  glow->color.a = kGlowAlpha * (1 - g);
  glow->gameObject().setActive(g < 1);

  const Reward* reward = shownReward();
  Vec2 top = flyerFrom_ + Vec2{0, kRise * easeOut(share(t_, kRiseStart, kRiseEnd))};
  // With no reward shown the target is the top of the rise, so the flyer stays there.
  Vec2 target = reward ? reward->counter->rect.offset : top;
  float f = share(t_, kRiseEnd, kFlightEnd);
  // Squaring f makes the flight start slowly: at half its time the flyer has covered a quarter of
  // the way.
  flyer->rect.offset = top + (target - top) * f * f;
  flyer->gameObject().setActive(t_ < kFlightEnd);
}
