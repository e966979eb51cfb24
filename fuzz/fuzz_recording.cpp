// Kept daily recordings: any text is played back or refused with what the menu says and why, and
// one played back keeps its events in order within its frames, which stay within a script's bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/daily_recording.h"
#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScriptRunRecorder reader{Options{}};
  Replay replay;
  ReplayRefusal refused = reader.read(std::string(reinterpret_cast<const char*>(data), size), replay);
  if (refused.says) {
    if (refused.why.empty()) __builtin_trap();
    return 0;
  }
  if (replay.frames < 0 || replay.frames > kMaxScriptFrames) __builtin_trap();
  int last = 0;
  for (const ReplayEvent& e : replay.events) {
    if (e.frame < last || e.frame > replay.frames) __builtin_trap();
    last = e.frame;
  }
  return 0;
}
