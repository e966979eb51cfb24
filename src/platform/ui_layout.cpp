// The reference canvas on the screen, and the hit test over it.
#include "platform/ui_layout.h"

#include <algorithm>

#include "platform/ui.h"

namespace {
const UiRect kAdClose{{1, 1}, {-90, -70}, {140, 80}};
}  // namespace

UiLayout::UiLayout(Vec2 screen)
    : screen_(screen), scale_(std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight)) {}

ScreenRect UiLayout::place(const UiRect& r) const {
  Vec2 size = r.size * scale_;
  Vec2 centre{r.anchor.x * screen_.x + r.offset.x * scale_, r.anchor.y * screen_.y + r.offset.y * scale_};
  return {centre - size * 0.5f, size};
}

ScreenRect UiLayout::adCloseButton() const { return place(kAdClose); }

const UiRect* rectOf(const Component& element) {
  if (auto* b = dynamic_cast<const Button*>(&element)) return &b->rect;
  if (auto* image = dynamic_cast<const Image*>(&element)) return &image->rect;
  if (auto* label = dynamic_cast<const Label*>(&element)) return &label->rect;
  return nullptr;
}

Component* elementAt(const std::vector<Component*>& elements, const UiLayout& layout, Vec2 point) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    Component* e = *it;
    if (!e->isActiveAndEnabled() || dynamic_cast<const Label*>(e)) continue;
    if (auto* image = dynamic_cast<const Image*>(e); image && image->passThrough) continue;
    const UiRect* rect = rectOf(*e);
    if (rect && layout.place(*rect).contains(point)) return e;
  }
  return nullptr;
}
