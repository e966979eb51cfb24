// The three active missions: which goals they are, how far the player has got, and what the run
// under way adds. Kept in the profile under the missions' own keys, as whole numbers: the index of
// each active goal in the missions table, its progress, and the index of the next goal to draw.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/power_up.h"
#include "core/run_events.h"
#include "economy/mission_content.h"

class PreferenceStore;

namespace MissionKeys {
// "Missions/Next", "Missions/Slot1" .. "Missions/Slot3", "Missions/Progress1" .. "Missions/Progress3",
// and "Missions/Done", how many goals the player has finished.
std::string next();
std::string done();
std::string slot(int slot);
std::string progress(int slot);
}  // namespace MissionKeys

class Missions {
 public:
  static constexpr int kActive = 3;

  // Reads the active goals. A value that is absent is the fresh profile's (the first three goals,
  // nothing done); one that is broken (a goal out of the table, one active twice, progress out of
  // range) is mended here in memory and written with the next change; no other key is touched.
  Missions(const std::vector<MissionDefinition>& table, PreferenceStore& store);

  // The power-ups whose events count toward the power-up goals (the run's tracker sets them).
  std::span<const PowerUp> powerUps;

  const MissionDefinition& goal(int slot) const { return table_[static_cast<size_t>(slots_[slot].index)]; }
  int goalIndex(int slot) const { return slots_[slot].index; }
  // The stored progress with this run's added (or, within one run, the better of the two).
  int progress(int slot) const;
  // "Jump 25 times: 7/25", the line the screens show.
  std::string line(int slot) const;

  // One event of the run under way. A goal it reaches pays its reward through the gold credit and
  // is replaced by the next goal at once, all written to the profile at once.
  void count(RunEvent event);
  // The run's distance so far, for the distance goals.
  void reachDistance(int score);
  // The run is over: what it added is written (only the values it changed).
  void endRun();
  // The goals finished since the last call, oldest first, for the run's message.
  std::vector<MissionDefinition>& finished() { return finished_; }

 private:
  struct Slot {
    int index = 0;
    int stored = 0;
    int run = 0;
  };
  void add(MissionKind kind, int amount);
  void checkDone(int slot);
  int draw();
  bool active(int index) const;

  const std::vector<MissionDefinition>& table_;
  PreferenceStore& store_;
  std::array<Slot, kActive> slots_{};
  int next_ = kActive;
  std::vector<MissionDefinition> finished_;
};
