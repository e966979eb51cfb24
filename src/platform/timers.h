// Delayed calls, repeating calls and resumable routines, all in scaled time.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/component.h"

class Timers {
 public:
  Timers() { entries_.reserve(256); }
  void invoke(Component& owner, const Operation& op, double due, double interval);
  void cancel(const Component& owner, std::string_view opName);
  bool pending(const Component& owner, std::string_view opName) const;
  // The scaled time the first pending call of that name is due at; -1 when none is.
  double dueAt(const Component& owner, std::string_view opName) const;
  void startRoutine(Component& owner, Routine routine, double now);
  // Ends every timer and routine of the component (its object was removed).
  void removeOwner(const Component& owner);
  // Ends the routines of the component (its object was deactivated); named calls go on.
  void stopRoutines(const Component& owner);
  // Runs everything due by `now`, in the order it was scheduled; what is scheduled meanwhile waits a frame.
  void run(double now);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Component* owner = nullptr;
    const Operation* op = nullptr;  // a named call, or
    Routine routine;                // a routine
    double due = 0;
    double interval = -1;  // < 0: runs once
    bool done = false;
  };
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  std::vector<Entry> entries_;
  // Nothing is due before this, so most frames skip the list; an ended entry sets it back so the
  // next pass clears it out.
  double nextDue_ = kNever;
  bool running_ = false;
};
