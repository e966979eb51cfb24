// The autopilot: plays the game through its own input path. It reads the track ahead (trains,
// ramps, barricades by lane), changes lane, jumps and rolls with the keys (or with a finger's
// swipes), starts runs with the start prompt and, after a death, restarts from the game-over panel.
// A test tool for soaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/math.h"

class Runtime;
enum class Key : uint8_t;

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
  // A finger's swipe: down in the middle of the screen, moved this far over kSwipeFrames frames,
  // then lifted, as a quick thumb would.
  static constexpr float kSwipePixels = 60;
  static constexpr int kSwipeFrames = 3;

  explicit Bot(bool swipes = false) : swipes_(swipes) {}
  // Called before each frame: queues what the frame should see, as a player would.
  void beforeFrame(Runtime& rt);
  const BotReport& report() const { return report_; }

 private:
  void drive(Runtime& rt);
  // A move: a key, or the start of a swipe that the next frames carry on.
  void move(Runtime& rt, Key key, Vec2 direction);
  void carrySwipe(Runtime& rt);
  bool swipes_;
  int swipeFrame_ = -1;  // of the swipe going on, or -1
  Vec2 swipeDirection_{0, 0};
  bool wasPlaying_ = false;
  double runStart_ = 0;
  int cooldownFrames_ = 0;
  BotReport report_;
};

// Plays `frames` frames of `1/fps` seconds and prints the report to `report`; 0, or 1 when the game
// logged an error line other than the swipe detector's.
int runBot(Runtime& rt, int64_t frames, int fps, std::FILE* report);
