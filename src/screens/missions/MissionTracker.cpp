// Run events to mission progress, the run's message and the game-over lines.
#include "screens/missions/MissionTracker.h"

#include <string>

#include <algorithm>

#include "core/Game.h"
#include "platform/preference_store.h"
#include "platform/time.h"
#include "screens/hud/GamePlayGUI.h"

// Feeds a run's events and distance into the Missions object that awake makes from the profile,
// and puts the results on screen. Events reach the static told from awake until onDestroy, while
// update reports distance, fills the game-over lines once after the run has ended and shows
// finished goals one message at a time. showMission draws a single line and also serves the code
// that builds the mission boxes.
void showMission(const Missions& missions, int slot, MissionLine& line) {
  line.text->setText(missions.line(slot));
  line.pay->setText("+" + std::to_string(missions.goal(slot).reward));
  // The divisor is at least 1, so a goal of 0 does not divide by zero. Progress 3 of 12 fills 0.25
  // of the bar.
  line.done->fill = static_cast<float>(missions.progress(slot)) / static_cast<float>(std::max(1, missions.goal(slot).goal));
}

void MissionTracker::awake() {
  missions_ = std::make_unique<Missions>(*table, profile());
  missions_->powerUps = powerUps;
  // Comes after missions_ is made, because told uses it without a check.
  RunEvents::listen(*this, &MissionTracker::told);
}

void MissionTracker::onDestroy() { RunEvents::stopListening(*this); }

void MissionTracker::told(RunEvent event, Component& self) {
  // The cast holds because awake registers told together with a MissionTracker.
  auto& tracker = static_cast<MissionTracker&>(self);
  tracker.missions_->count(event);
  if (event != RunEvent::RunEnded) return;
  // The ending event is counted before the run is closed. The lines are only marked as due here;
  // update fills them.
  tracker.missions_->endRun();
  tracker.linesDue_ = true;
}

void MissionTracker::update() {
  if (Game::gameState == GameState::Playing) missions_->reachDistance(GamePlayGUI::instance->score);
  // Once the run is over its progress is final: the game-over panel shows it.
  if (linesDue_) {
    for (int s = 0; s < Missions::kActive; ++s) showMission(*missions_, s, gameOverLines[s]);
    linesDue_ = false;
  }
  if (messageLeft_ > 0) messageLeft_ -= static_cast<float>(time().deltaTime);
  // While a message is up, further finished goals wait in the list. Otherwise this looks at the
  // list each frame and hides the label when it is empty.
  if (messageLeft_ <= 0) showNextMessage();
}

void MissionTracker::showNextMessage() {
  std::vector<MissionDefinition>& done = missions_->finished();
  if (done.empty()) {
    message->gameObject().setActive(false);
    return;
  }
  message->setText("Mission done: " + missionText(done.front()) + "  +" + std::to_string(done.front().reward) + " gold");
  message->gameObject().setActive(true);
  // `done` is a reference, so this removes the goal from the list itself; without it the same
  // message would come again. The text above has to be built first.
  done.erase(done.begin());
  messageLeft_ = kMessageSeconds;
}

void MissionTracker::snapshot(FieldWriter& out) const {
  // One name per active goal: if Missions::kActive grew past three, the loop would read beyond
  // both tables.
  static constexpr const char* kGoal[] = {"goal1", "goal2", "goal3"};
  static constexpr const char* kProgress[] = {"progress1", "progress2", "progress3"};
  for (int s = 0; s < Missions::kActive; ++s) {
    out.field(kGoal[s], missions_->goalIndex(s));
    out.field(kProgress[s], missions_->progress(s));
  }
  out.field("message", message->gameObject().activeSelf() ? message->text() : std::string_view());
}
