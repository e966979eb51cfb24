// Draws a runtime's frame with OpenGL ES 3 as the frame builder lays it out: the sky, every mesh
// renderer instanced by the look table's mesh (the world bend applied in the vertex shader), then the UI and the ad
// overlay in one batch.
#pragma once

#include <memory>
#include <string>

#include "frontend/gl/frame_builder.h"

struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
};

class GlRenderer {
 public:
  explicit GlRenderer(const LookTable& looks);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False with a message when the shaders or the font cannot be set up.
  bool init(std::string& error);
  // Lays the frame out on the CPU (with the developer overlay when asked; `blend` as the frame
  // builder takes it), then draws it.
  void layout(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay, float blend);
  FrameStats draw(int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
