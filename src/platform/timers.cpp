// Timer list: scheduled in order, run when due, compacted after each pass.
#include "platform/timers.h"

#include <algorithm>

namespace {
// Frame times and float delays add up in binary fractions: a wait of 0.1 s after 6 frames of 1/60 s is due.
constexpr double kDueTolerance = 1e-6;
}  // namespace

// A negative interval marks a one-shot call. Lowering nextDue_ matters: run returns early while
// nothing is due, and would otherwise sleep past the new entry.
void Timers::invoke(Component& owner, const Operation& op, double due, double interval) {
  Entry e;
  e.owner = &owner;
  e.op = &op;
  e.due = due;
  e.interval = interval;
  entries_.push_back(std::move(e));
  nextDue_ = std::min(nextDue_, due);
}

// Marks matches and leaves the erasing to run, which may be walking the list by index at this
// moment.
void Timers::cancel(const Component& owner, std::string_view opName) {
  for (Entry& e : entries_) {
    if (e.owner == &owner && e.op && opName == e.op->name) e.done = true;
  }
  nextDue_ = -kNever;
}

bool Timers::pending(const Component& owner, std::string_view opName) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.done && e.owner == &owner && e.op && opName == e.op->name;
  });
}

// The list is in scheduling order, so with calls due at 5 and then at 2 this returns 5.
double Timers::dueAt(const Component& owner, std::string_view opName) const {
  for (const Entry& e : entries_) {
    if (!e.done && e.owner == &owner && e.op && opName == e.op->name) return e.due;
  }
  return -1;
}

// The routine's first step runs here, at once. A negative wait means it has finished, and nothing
// is stored.
void Timers::startRoutine(Component& owner, Routine routine, double now) {
  float wait = routine();
  if (wait < 0) return;
  Entry e;
  e.owner = &owner;
  e.routine = std::move(routine);
  e.due = now + wait;
  entries_.push_back(std::move(e));
  nextDue_ = std::min(nextDue_, now + wait);
}

void Timers::removeOwner(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner == &owner) e.done = true;
  }
  nextDue_ = -kNever;
  // Erasing during run would shift the indexes it is walking, so then its own final sweep does the
  // job.
  if (!running_) std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

void Timers::stopRoutines(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner == &owner && !e.op) e.done = true;
  }
  nextDue_ = -kNever;
}

void Timers::run(double now) {
  if (now + kDueTolerance < nextDue_) return;
  running_ = true;
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.done || e.due > now + kDueTolerance) continue;
    if (e.op) {
      if (e.interval < 0) {
        e.done = true;
      } else {
        // Counts from the due time, not from now: due 1.0, interval 0.5, run at 1.2 gives 1.5, so
        // lateness does not build up.
        e.due += e.interval;
      }
      // The call may schedule more timers and move entries_: nothing after it touches `e`.
      e.op->call(*e.owner);
      continue;
    }
    // Moved out first, because the routine may schedule more and so relocate the entry that held
    // it.
    Routine routine = std::move(e.routine);
    float wait = routine();
    // Looked up afresh for the same reason. done is set here if the routine ended its own owner's
    // timers.
    Entry& again = entries_[i];
    if (wait < 0 || again.done) {
      again.done = true;
    } else {
      again.routine = std::move(routine);
      again.due = now + wait;
    }
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.done; });
  nextDue_ = kNever;
  for (const Entry& e : entries_) nextDue_ = std::min(nextDue_, e.due);
}
