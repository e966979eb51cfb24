// Frame clock: real and scaled frame time, time since start, and the one global time scale.
#pragma once

struct Time {
  static constexpr double kFixedStep = 0.02;  // physics step, in scaled seconds
  static constexpr int kMaxFixedStepsPerFrame = 10;

  double timeScale = 1.0;     // 0 freezes scaled time, physics, timers and routines
  double deltaTime = 0;       // scaled frame time
  double unscaledDeltaTime = 0;
  double time = 0;            // scaled seconds since start
  double unscaledTime = 0;
  double fixedAccumulator = 0;
  int frameCount = 0;

  void beginFrame(double realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    unscaledTime += realDelta;
    fixedAccumulator += deltaTime;
    ++frameCount;
  }
};
