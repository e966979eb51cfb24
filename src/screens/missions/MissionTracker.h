// The missions during a run: counts the run's events toward the active goals, shows a short
// message when one is done, and the goals' progress on the game-over panel once the run is over.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/Missions.h"
#include "platform/ui.h"

// One goal on screen: its line, over a bar filled as far as the goal is done.
struct MissionLine {
  Label* text = nullptr;
  Image* done = nullptr;
  Label* pay = nullptr;  // what the goal pays, at the line's right
};
// Shows the goal in `slot` of `missions` on `line`.
void showMission(const Missions& missions, int slot, MissionLine& line);

class MissionTracker : public Component {
 public:
  COMPONENT(MissionTracker)
  void snapshot(FieldWriter& out) const override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  // How long a finished goal's message stays, in seconds of scaled time.
  static constexpr float kMessageSeconds = 3;

  const std::vector<MissionDefinition>* table = nullptr;
  std::span<const PowerUp> powerUps;  // whose pickups count toward the power-up goals
  Label* message = nullptr;
  std::array<MissionLine, Missions::kActive> gameOverLines{};

 private:
  static void told(RunEvent event, Component& self);
  void showNextMessage();

  std::unique_ptr<Missions> missions_;
  float messageLeft_ = 0;
  bool linesDue_ = false;
};
