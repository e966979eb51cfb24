// Real time turned into whole fixed game steps: each drawn frame counts the time since the one
// before, up to a quarter of a second, so that a slow device's frames keep real time; what a longer
// stall (a hidden tab, a debugger) holds beyond that is dropped from the game's time, though not from
// the real time an ad on screen counts. The game step costs a tenth of a millisecond, so a frame can
// always run what its time asks.
#pragma once

class StepClock {
 public:
  static constexpr double kLongestFrame = 0.25;

  explicit StepClock(double stepSeconds) : step_(stepSeconds) {}
  void count(double frameSeconds);
  bool stepDue() const;
  // One step has run; the real time it stands for (its own and what was dropped before it).
  double stepped();
  // How far the time counted and not yet stepped is into the next step, 0 to 1.
  double blend() const;

 private:
  double step_;
  double unstepped_ = 0;
  double dropped_ = 0;
};
