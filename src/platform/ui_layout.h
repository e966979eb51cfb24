// Where the UI sits on a screen, with no GPU call: the rect of an element for a screen, and the
// element a finger at a point reaches. The renderer draws with it and the input phase hits with it,
// so what is drawn is what can be pressed.
#pragma once

#include <vector>

#include "platform/math.h"

class Component;
struct UiPlace;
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

// The screen as a front end reports it: its size in pixels, its pixels per density-independent
// pixel (dp, a CSS pixel in a browser), and how far a notch or the system's bars reach in from
// each edge, in pixels.
struct Viewport {
  Vec2 pixels{1280, 720};
  float density = 1;
  float insetLeft = 0, insetRight = 0, insetBottom = 0, insetTop = 0;
};

// A screen taller than wide takes the upright arrangement. Each arrangement is drawn for the
// smallest safe area it meets (its frame, in dp); a larger one scales it up, to at most kMaxFit,
// so a layout unit is never less than one dp where the frame fits.
class UiLayout {
 public:
  static constexpr float kSidewaysFrameWidth = 720, kSidewaysFrameHeight = 360;
  static constexpr float kUprightFrameWidth = 360, kUprightFrameHeight = 600;
  static constexpr float kMaxFit = 2;
  // The top-left corner of the safe area, in dp, is the page's: its fullscreen button (48 dp)
  // and the room around it. Nothing of the game's lies there.
  static constexpr float kPageCorner = 56;

  explicit UiLayout(Viewport viewport = {});
  const Viewport& viewport() const { return viewport_; }
  Vec2 screen() const { return viewport_.pixels; }
  bool upright() const { return upright_; }
  // Pixels per layout unit.
  float scale() const { return scale_; }
  // Layout units per dp.
  float fit() const { return scale_ / viewport_.density; }
  ScreenRect safeArea() const { return safe_; }
  ScreenRect pageCorner() const;
  ScreenRect place(const UiPlace& place) const;
  ScreenRect place(const UiRect& rect) const;
  // The ad overlay's close button, and the answers of its question.
  ScreenRect adCloseButton() const;
  ScreenRect adQuestion() const;
  ScreenRect adCloseAnyway() const;
  ScreenRect adKeepWatching() const;

 private:
  Viewport viewport_;
  ScreenRect safe_;
  bool upright_;
  float scale_;
};

// The place of a button, an image or a label; null for anything else.
const UiPlace* placeOf(const Component& element);
// What a finger at `point` reaches: the topmost active button or image under it, in drawing order
// (an image shields what lies beneath it); null over bare screen.
Component* elementAt(const std::vector<Component*>& elements, const UiLayout& layout, Vec2 point);
