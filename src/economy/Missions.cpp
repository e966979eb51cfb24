// Mission progress, its rewards and the order goals are drawn in.
#include "economy/Missions.h"

#include <algorithm>
#include <climits>

#include "core/profile_keys.h"
#include "economy/counters.h"
#include "platform/preference_store.h"

// Scores run events against the mission slots and swaps a reached goal for the next one. count and
// reachDistance raise a slot's run part, then checkDone compares progress with the goal, pays and
// draws a replacement in mid-run. endRun folds the run part into the stored part. Slots refer to
// the table by index, so the table must outlive this object.
std::string MissionKeys::next() { return std::string(ProfileKeys::MissionsPrefix) + "Next"; }
std::string MissionKeys::done() { return std::string(ProfileKeys::MissionsPrefix) + "Done"; }
std::string MissionKeys::slot(int slot) { return std::string(ProfileKeys::MissionsPrefix) + "Slot" + std::to_string(slot + 1); }
std::string MissionKeys::progress(int slot) {
  return std::string(ProfileKeys::MissionsPrefix) + "Progress" + std::to_string(slot + 1);
}

Missions::Missions(const std::vector<MissionDefinition>& table, PreferenceStore& store) : table_(table), store_(store) {
  finished_.reserve(kActive);
  int size = static_cast<int>(table_.size());
  next_ = store_.getInt(MissionKeys::next(), kActive);
  if (next_ < 0 || next_ >= size) next_ = kActive % size;
  // All slots are emptied first, because active() looks at every slot and the default index 0
  // would make goal 0 seem taken. Stored indices 4 and 4 then keep the first and draw for the
  // second.
  for (int s = 0; s < kActive; ++s) slots_[s].index = -1;
  for (int s = 0; s < kActive; ++s) {
    int index = store_.getInt(MissionKeys::slot(s), s);
    slots_[s].index = index >= 0 && index < size && !active(index) ? index : draw();
    slots_[s].stored = std::clamp(store_.getInt(MissionKeys::progress(s)), 0, goal(s).goal);
  }
}

bool Missions::active(int index) const {
  return std::any_of(slots_.begin(), slots_.end(), [index](const Slot& s) { return s.index == index; });
}

// The next goal in table order that is not active already; the table starts over after its last.
int Missions::draw() {
  int size = static_cast<int>(table_.size());
  for (int tried = 0; tried < size; ++tried) {
    int index = next_;
    next_ = (next_ + 1) % size;
    if (!active(index)) return index;
  }
  // Reached only when every goal is active; next_ has then gone once round to where it began.
  return next_;
}

int Missions::progress(int slot) const {
  const Slot& s = slots_[slot];
  // Stored 7 and run 3 give 10 for a summed goal, but 7 for one that must be met within one run.
  int sum = withinOneRun(goal(slot).kind) ? std::max(s.stored, s.run) : s.stored + s.run;
  return std::min(sum, goal(slot).goal);
}

std::string Missions::line(int slot) const {
  return missionText(goal(slot)) + ": " + std::to_string(progress(slot)) + "/" + std::to_string(goal(slot).goal);
}

void Missions::count(RunEvent event) {
  switch (event) {
    case RunEvent::Coin: add(MissionKind::Coins, 1); break;
    case RunEvent::Jump: add(MissionKind::Jumps, 1); break;
    case RunEvent::Roll: add(MissionKind::Rolls, 1); break;
    case RunEvent::LaneChange: add(MissionKind::Lanes, 1); break;
    case RunEvent::Diamond: add(MissionKind::Diamonds, 1); break;
    case RunEvent::OrbRaised: add(MissionKind::Orbs, 1); break;
    case RunEvent::RunEnded: add(MissionKind::Runs, 1); break;
    default: break;
  }
  if (std::any_of(powerUps.begin(), powerUps.end(), [event](const PowerUp& p) { return p.event == event; })) {
    add(MissionKind::PowerUps, 1);
  }
}

void Missions::reachDistance(int score) {
  for (int s = 0; s < kActive; ++s) {
    if (goal(s).kind != MissionKind::Distance || score <= slots_[s].run) continue;
    // The score is the whole distance so far, so it replaces the run part instead of adding to it.
    slots_[s].run = score;
    checkDone(s);
  }
}

void Missions::add(MissionKind kind, int amount) {
  for (int s = 0; s < kActive; ++s) {
    if (goal(s).kind != kind) continue;
    slots_[s].run += amount;
    checkDone(s);
  }
}

void Missions::checkDone(int slot) {
  if (progress(slot) < goal(slot).goal) return;
  // The reward and the next goal are saved together.
  PreferenceStore::Transaction paid(store_);
  // The finished goal is copied and its reward read before the slot changes, since goal(slot)
  // follows the slot's index.
  finished_.push_back(goal(slot));
  ToplamAltin::CreditCoins(goal(slot).reward);
  Slot& s = slots_[slot];
  // Frees the old goal for draw(); with a table of 3 it is the only one left to pick.
  s.index = -1;
  s.index = draw();
  s.stored = 0;
  s.run = 0;
  store_.setInt(MissionKeys::slot(slot), s.index);
  store_.setInt(MissionKeys::progress(slot), 0);
  store_.setInt(MissionKeys::next(), next_);
  store_.setInt(MissionKeys::done(), std::clamp(store_.getInt(MissionKeys::done()), 0, INT_MAX - 1) + 1);
}

void Missions::endRun() {
  for (int s = 0; s < kActive; ++s) {
    // Taken before run is cleared, since progress() reads it.
    int now = progress(s);
    slots_[s].run = 0;
    if (now == slots_[s].stored) continue;
    slots_[s].stored = now;
    store_.setInt(MissionKeys::progress(s), now);
  }
}
