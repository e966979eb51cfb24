// Draws a runtime's frame with OpenGL ES 3 as the frame builder lays it out: the sky, the groups of
// still meshes from buffers sent once, every other mesh renderer instanced by the look table's mesh
// (the world bend applied in the vertex shader), then the UI and the ad overlay in one batch. What
// changes each frame goes up in buffers sized once, only where it differs from what they hold.
#pragma once

#include <memory>
#include <string>

#include "frontend/gl/frame_builder.h"

// What a frame sent to the GPU.
struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
  int triangles = 0;
  int uploads = 0;      // buffer writes
  int uploadBytes = 0;  // bytes they sent
};

class GlRenderer {
 public:
  explicit GlRenderer(const LookTable& looks);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False with a message when the shaders or the font cannot be set up.
  bool init(std::string& error);
  // Lays the frame out on the CPU (with the developer overlay when asked; `blend` and the report
  // as the frame builder takes them), then draws it: the sky and the scene at `sceneScale` of the
  // screen's width and height, stretched over it, and the UI at the screen's own pixels.
  void layout(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay, float blend,
              const FrameReport& report = {});
  FrameStats draw(int width, int height, float sceneScale = 1);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
