// The share of the screen's width and height the 3D scene is drawn at, held where a run's frames
// come on time: a stretch of late frames lowers it a step, a long stretch on time raises it a
// step. It changes what is drawn, never the game, which steps on its own fixed clock.
#pragma once

class RenderScale {
 public:
  static constexpr float kLowest = 0.5f, kStep = 0.1f;
  // Frames are judged together once they span this long, so that the scale answers within a second
  // at any frame rate (30 frames at 5 a second took 6 s); and how late their mean may be before the
  // scale drops.
  static constexpr double kWindowSeconds = 0.5;
  static constexpr double kLate = 1.2, kOnTime = 1.05;
  // Windows on time before a rise (two seconds); each rise that proves too much doubles it, up to
  // kMostPatience.
  static constexpr int kPatience = 4, kMostPatience = 64;

  explicit RenderScale(double frameSeconds = 1.0 / 60) : frameSeconds_(frameSeconds) {}
  // One drawn frame and the time since the one before; only frames of a run in play are judged.
  void frame(double seconds, bool judged);
  float scale() const { return scale_; }

 private:
  double frameSeconds_;
  float scale_ = 1;
  double sum_ = 0;
  int frames_ = 0, onTime_ = 0, patience_ = kPatience;
  bool rose_ = false;
};
