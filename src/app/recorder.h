// Records a session as a headless script: a header with the game's rules version, how it started
// (seed, scene, blocks, ads, step) and the profile's values (and a setting in effect that follows
// the platform), then every input event in the frame the game took it, with `frames N` for the
// frames between. `lanedash --headless --script FILE` plays it again exactly.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

class Runtime;
struct InputEvent;

class Recorder {
 public:
  // Writes the header and starts listening to the runtime's input phase (beside any listener there
  // already, which has it back afterwards); `write` takes each piece of text as it is made. The
  // recording starts at the frame it is made in: a session's before the first frame, a run's as
  // its scene is built. Profile keys beginning with one of `leaveOut` stay out of the header.
  Recorder(Runtime& rt, const Options& started, std::function<void(std::string_view)> write,
           std::vector<std::string_view> leaveOut = {});
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The `frames N` line that closes the recording as it stands, or nothing.
  std::string closingLine() const;
  // The frames the recording accounts for, closed as it stands.
  int length() const;
  // Writes the closing line: the frames played after the last event.
  void finish();

 private:
  void taken(const InputEvent& event);

  Runtime& rt_;
  std::function<void(std::string_view)> write_;
  std::function<void(const InputEvent&)> before_;
  int first_ = 0;    // the frame the recording starts after
  int written_ = 0;  // the frame the recording accounts for up to
};
