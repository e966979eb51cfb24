// The autopilot: plays the game through its own input path. It reads the track ahead (trains,
// ramps, barricades by lane), changes lane, jumps and rolls with the keys, starts runs with the
// start prompt and, after a death, restarts from the game-over panel. A test tool for soaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class Runtime;

struct BotReport {
  int runs = 0;            // runs that ended
  double runSeconds = 0;   // summed over the ended runs
  long long score = 0;     // summed over the ended runs
  long long coins = 0;     // banked by the game-over panels
  int bestScore = 0;
  // Scene objects on the first frame of each run: the same every run when nothing leaks.
  size_t fewestObjects = SIZE_MAX, mostObjects = 0;
};

class Bot {
 public:
  // Called before each frame: queues what the frame should see, as a player would.
  void beforeFrame(Runtime& rt);
  const BotReport& report() const { return report_; }

 private:
  void drive(Runtime& rt);
  bool wasPlaying_ = false;
  double runStart_ = 0;
  int cooldownFrames_ = 0;
  BotReport report_;
};

// Plays `frames` frames of `1/fps` seconds and prints the report to `report`; 0, or 1 when the game
// logged an error line other than the swipe detector's.
int runBot(Runtime& rt, int64_t frames, int fps, std::FILE* report);
