// The chest's opening animation and the reward's flight.
#include "screens/game_over/ChestOpening.h"

#include <algorithm>
#include <cmath>

#include "economy/counters.h"
#include "platform/game_object.h"
#include "platform/portable_math.h"
#include "platform/time.h"
#include "screens/settings/Settings.h"

namespace {
constexpr float kRise = 60;
constexpr float kGlowFrom = 90, kGlowTo = 240;
constexpr float kGlowAlpha = 0.3f;  // at its brightest, fading as it grows
constexpr float kSparkReach = 110, kSparkSize = 16;
constexpr float kTurn = 6.2831853f;  // a whole turn, in radians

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
    t_ += time().unscaledDeltaTime;
    animate();
  }
  showTotals();
}

void ChestOpening::begin() {
  t_ = 0;
  hapticPulse(appServices());
  if (!sparks.empty()) sparkRest_ = sparks.front()->rect;
  const Reward* reward = shownReward();
  bool still = GameSettings::current.reducedMotion || !reward;
  if (still) {
    if (reward) reward->picture->get<Label>()->color.a = 1;
    t_ = kFlightEnd + 1;
    chest->hinge = 1;
    return;
  }
  flyer->setText(reward->picture->get<Label>()->text());
  flyerFrom_ = flyer->rect;
  flyer->gameObject().setActive(true);
  glow->gameObject().setActive(true);
  for (Image* spark : sparks) spark->gameObject().setActive(true);
  animate();
}

// The totals hold their old values while the reward flies, then count up to the new ones.
void ChestOpening::showTotals() {
  if (flyer->gameObject().activeSelf()) return;
  double dt = time().unscaledDeltaTime;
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
  chest->hinge = easeOut(share(t_, 0, kLidSeconds));
  float g = share(t_, 0, kRiseEnd);
  glow->rect.sideways.size = glow->rect.upright.size = Vec2{1, 1} * (kGlowFrom + (kGlowTo - kGlowFrom) * g);
  glow->color.a = kGlowAlpha * (1 - g);
  glow->gameObject().setActive(g < 1);
  burst();

  const Reward* reward = shownReward();
  float rise = kRise * easeOut(share(t_, kRiseStart, kRiseEnd));
  float f = share(t_, kRiseEnd, kFlightEnd);
  auto fly = [&](UiRect& r, const UiRect& from, const UiRect* to) {
    Vec2 top = from.offset + Vec2{0, rise};
    r.offset = top + ((to ? to->offset : top) - top) * f * f;
  };
  fly(flyer->rect.sideways, flyerFrom_.sideways, reward ? &reward->counter->rect.sideways : nullptr);
  fly(flyer->rect.upright, flyerFrom_.upright, reward ? &reward->counter->rect.upright : nullptr);
  flyer->gameObject().setActive(t_ < kFlightEnd);
  // The reward's words under the chest come when their flying copy lands, not beside it.
  if (reward) reward->picture->get<Label>()->color.a = t_ < kFlightEnd ? 0.0f : 1.0f;
}

// The sparks fly out in a ring, shrinking and fading as they go.
void ChestOpening::burst() {
  float k = share(t_, 0, kBurstSeconds);
  float reach = kSparkReach * easeOut(k);
  for (size_t i = 0; i < sparks.size(); ++i) {
    Image& spark = *sparks[i];
    float angle = kTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sparks.size());
    spark.rect.moveFrom(sparkRest_, Vec2{portable::cos(angle), portable::sin(angle)} * reach);
    spark.rect.sideways.size = spark.rect.upright.size = Vec2{1, 1} * (kSparkSize * (1 - 0.6f * k));
    spark.color.a = 1 - k;
    spark.gameObject().setActive(k < 1);
  }
}
