// The run's state hash (platform/state_hash.h) in the trace: every second of the run and once more
// as it ends, so that two builds' traces of one recording compare line by line and the first line
// that differs says when they parted. The hash at the run's end stays in the snapshot, where the
// page's tests read it.
#pragma once

#include <string>

#include "platform/component.h"

class RunHash : public Component {
 public:
  static constexpr int kEveryFrames = 60;

  COMPONENT(RunHash)
  void snapshot(FieldWriter& out) const override;
  void hashFields(FieldWriter& out) const override;
  void awake() override;
  void lateUpdate() override;
  // The hash at the run's end; empty before.
  const std::string& endHash() const { return endHash_; }

 private:
  int frames_ = 0;  // of the run scene
  std::string endHash_;
};
