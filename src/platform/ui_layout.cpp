// The arrangements on the screen's safe area, and the hit test over them.
#include "platform/ui_layout.h"

#include <algorithm>

#include "platform/ui.h"

namespace {
const UiRect kAdClose{{1, 1}, {-60, -36}, {96, 48}};
// The question in the middle, its two answers side by side below it: they fit the upright frame.
const UiRect kAdQuestion{{0.5f, 0.5f}, {0, 0}, {344, 150}};
// With centres at -82 and 82 and a width of 150, the answers span -157 to -7 and 7 to 157: a gap
// of 14, inside the question's 344.
const UiRect kAdCloseAnyway{{0.5f, 0.5f}, {-82, -32}, {150, 52}};
const UiRect kAdKeepWatching{{0.5f, 0.5f}, {82, -32}, {150, 52}};
}  // namespace

UiLayout::UiLayout(Viewport v) : viewport_(v) {
  // Written as a negation so that NaN is caught along with zero and negatives; the density is a
  // divisor below.
  if (!(v.density > 0)) viewport_.density = 1;
  Vec2 corner{v.insetLeft, v.insetBottom};
  Vec2 size{v.pixels.x - v.insetLeft - v.insetRight, v.pixels.y - v.insetBottom - v.insetTop};
  safe_ = {corner, glm::max(size, Vec2{1, 1})};
  // A square safe area counts as sideways.
  upright_ = safe_.size.y > safe_.size.x;
  Vec2 dp = safe_.size / viewport_.density;
  Vec2 frame = upright_ ? Vec2{kUprightFrameWidth, kUprightFrameHeight} : Vec2{kSidewaysFrameWidth, kSidewaysFrameHeight};
  // The tighter direction decides: 1280x720 at density 1 without insets gives 1280/720 = 1.78 and
  // 720/360 = 2, so fit is 1.78.
  float fit = std::min({dp.x / frame.x, dp.y / frame.y, kMaxFit});
  scale_ = fit * viewport_.density;
}

ScreenRect UiLayout::place(const UiPlace& p) const { return place(p.on(upright_)); }

ScreenRect UiLayout::place(const UiRect& r) const {
  if (coversScreen(r)) return {Vec2{0, 0}, viewport_.pixels};
  Vec2 size = r.size * scale_;
  // The anchor stretches with the safe area while the offset only scales. At scale 2 on a 1440x720
  // safe area, kAdClose centres 120 left of the right edge and 72 below the top.
  Vec2 centre = safe_.corner + r.anchor * safe_.size + r.offset * scale_;
  return {centre - size * 0.5f, size};
}

ScreenRect UiLayout::adCloseButton() const { return place(kAdClose); }
ScreenRect UiLayout::adQuestion() const { return place(kAdQuestion); }
ScreenRect UiLayout::adCloseAnyway() const { return place(kAdCloseAnyway); }
ScreenRect UiLayout::adKeepWatching() const { return place(kAdKeepWatching); }

ScreenRect UiLayout::pageCorner() const {
  // Uses the density, not scale_, so the corner keeps its size in dp however far the game's own UI
  // is scaled up.
  float side = kPageCorner * viewport_.density;
  return {Vec2{safe_.corner.x, safe_.corner.y + safe_.size.y - side}, Vec2{side, side}};
}

const UiPlace* placeOf(const Component& element) {
  if (auto* b = dynamic_cast<const Button*>(&element)) return &b->rect;
  if (auto* image = dynamic_cast<const Image*>(&element)) return &image->rect;
  if (auto* label = dynamic_cast<const Label*>(&element)) return &label->rect;
  return nullptr;
}

Component* elementAt(const std::vector<Component*>& elements, const UiLayout& layout, Vec2 point) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    Component* e = *it;
    // Labels are passed over, so a finger on a caption reaches the button under it. Whether a
    // button is interactable is not asked here; press() refuses that.
    if (!e->isActiveAndEnabled() || dynamic_cast<const Label*>(e)) continue;
    if (auto* image = dynamic_cast<const Image*>(e); image && image->passThrough) continue;
    const UiPlace* place = placeOf(*e);
    if (place && layout.place(*place).contains(point)) return e;
  }
  return nullptr;
}
