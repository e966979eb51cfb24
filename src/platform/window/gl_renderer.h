// Draws a runtime's scene with OpenGL ES 3: the sky, every mesh renderer instanced by mesh (the
// world bend applied in the vertex shader), then the UI and the ad overlay in one batch.
#pragma once

#include <memory>
#include <string>

#include "platform/math.h"

class Runtime;
class Button;

struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
};

// Where the pointer is, for hover and press looks.
struct PointerState {
  Vec2 position{-1, -1};  // window pixels, y up
  bool down = false;
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False with a message when the shaders or the font cannot be set up.
  bool init(std::string& error);
  FrameStats draw(Runtime& rt, int width, int height, const PointerState& pointer);

  // The topmost active button under a window position (y up), for clicks.
  static Button* buttonAt(Runtime& rt, Vec2 position, int width, int height);
  // The ad overlay's close button, in window pixels.
  static bool onAdCloseButton(Vec2 position, int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
