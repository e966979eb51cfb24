// The window's clock: the time between drawn frames (real time, or a fixed clock's) turned into
// whole game steps of one length, and where the drawn frame falls between the last two steps. A
// frame counts at most a quarter of a second towards the steps; the rest goes with the next step as
// real time.
#pragma once

class FrameClock {
 public:
  // A step costs a tenth of a millisecond, so a slow device's frames (200 ms, say) run all the steps
  // their time asks and the game keeps real time; only a longer stall (a hidden tab, a breakpoint)
  // is cut, so that nothing moves the runner far in one frame.
  static constexpr double kMostFrameSeconds = 0.25;

  explicit FrameClock(int stepsPerSecond) : stepSeconds_(1.0 / stepsPerSecond) {}
  // A frame `seconds` after the one before.
  void advance(double seconds);
  // The time counted holds another whole step.
  bool stepDue() const;
  // Takes one step's time from the time counted: the real seconds that step stands for, its own
  // and, on the first step after a stall, what the stall's cap left out.
  double takeStep();
  double stepSeconds() const { return stepSeconds_; }
  // How far the drawn frame is from the last step towards the next, 0 to 1.
  float blend() const;

 private:
  double stepSeconds_;
  double unstepped_ = 0;  // counted and not yet stepped
  double uncounted_ = 0;  // real time the cap on a frame's time left out: an ad on screen counts it
};
