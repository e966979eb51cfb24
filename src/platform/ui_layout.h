// Where the UI sits on a screen, with no GPU call: the rect of an element for a screen size, and
// the element a finger at a point reaches. The renderer draws with it and the input phase hits
// with it, so what is drawn is what can be pressed.
#pragma once

#include <vector>

#include "platform/math.h"

class Component;
struct UiRect;

// Window pixels, y up: the lower-left corner and the size.
struct ScreenRect {
  Vec2 corner{0, 0};
  Vec2 size{0, 0};
  bool contains(Vec2 p) const {
    return p.x >= corner.x && p.y >= corner.y && p.x <= corner.x + size.x && p.y <= corner.y + size.y;
  }
  Vec2 centre() const { return corner + size * 0.5f; }
};

// The 1280x720 reference canvas fitted into the screen: anchors follow the screen, offsets and
// sizes scale with the canvas.
class UiLayout {
 public:
  static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

  explicit UiLayout(Vec2 screen = {kReferenceWidth, kReferenceHeight});
  Vec2 screen() const { return screen_; }
  float scale() const { return scale_; }
  ScreenRect place(const UiRect& rect) const;
  // The ad overlay's close button.
  ScreenRect adCloseButton() const;

 private:
  Vec2 screen_;
  float scale_;
};

// The rect of a button, an image or a label; null for anything else.
const UiRect* rectOf(const Component& element);
// What a finger at `point` reaches: the topmost active button or image under it, in drawing order
// (an image shields what lies beneath it); null over bare screen.
Component* elementAt(const std::vector<Component*>& elements, const UiLayout& layout, Vec2 point);
