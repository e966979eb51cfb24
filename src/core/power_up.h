// A power-up the track places, as one row of the game's table of them (scenes/power_ups.cpp).
// The row is all the game's code reads of a power-up: the contact pass, the spawner, the HUD, the
// run's effects, the daily run's placement list and the missions; its model and its effect code
// are all else it brings.
#pragma once

#include "core/run_events.h"
#include "platform/looks.h"
#include "platform/math.h"

class GameObject;

// One that lasts from each pickup until its stop runs, a named call of PlayerPowerManager, a
// pickup while it runs restarting its full time.
struct TimedPowerUp {
  const char* stopOperation;
  void (*stop)();        // its own end
  int (*seconds)();      // how long a pickup lasts: its upgrade level's seconds
  bool (*running)();     // whether it runs now
  // Its bar on the HUD while it runs: the bar's object name, its title and colour.
  const char* barName;
  const char* barTitle;
  Vec4 barColor;
  // The run's effects as it starts: a burst of particles and a cue.
  Vec4 burstColor;
  const char* startCue;
};

struct PowerUp {
  const char* tag;  // its pickups', which the contact rules read
  // Its pickup: an object of this name drawn as `model`, floating at the runner's chest height
  // (`drop` lower for one that lifts itself), with `addParts` adding its own components.
  const char* objectName;
  MeshId model;
  Vec4 color;
  float size;
  float drop = 0;
  void (*addParts)(GameObject& pickup) = nullptr;
  int spawnWeight = 1;  // its share of the spawner's draws
  // Its contact with the runner: its own effect, then the pickup goes, the debug line is written
  // and the missions hear `event` (each power-up's counts toward the power-up goals).
  void (*collected)() = nullptr;
  const char* collectedLine = "";
  RunEvent event;
  const TimedPowerUp* timed = nullptr;  // null for one that acts at once
};
