// The daily run's recordings as headless scripts: a header that starts the day's daily run in the
// run scene on the profile of the moment (without the daily run's own keys), then the run's input.
#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "app/recorder.h"
#include "screens/daily/DailyRun.h"

class ScriptRunRecorder final : public RunRecorder {
 public:
  // `started`: how the session started (its step, its ads, its blocks).
  explicit ScriptRunRecorder(const Options& started) : started_(started) {}

  void start(Runtime& rt, int day) override;
  std::string finish() override;
  bool recording() const override { return recorder_ != nullptr; }
  ReplayRefusal read(const std::string& text, Replay& out) override;

 private:
  Options started_;
  std::string text_;
  std::unique_ptr<Recorder> recorder_;
};
