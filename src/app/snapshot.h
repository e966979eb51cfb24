// The state snapshot: one JSON object of what a test may check (design: "Snapshot").
#pragma once

#include <string>

class Runtime;

// The snapshot as one line of JSON; `event` (e.g. "dump") leads the object when given.
std::string snapshotJson(Runtime& runtime, const char* event = nullptr);

struct ExpectOutcome {
  bool passed = false;
  std::string actual;  // the value found, as JSON, or "(missing)"
  std::string error;   // set when the check cannot be made (e.g. ordering strings)
};

// Checks `path OP value` against the snapshot. Paths are dot-separated; a segment in double quotes
// may hold dots and spaces. A value in double quotes, or a bare word, is a string.
ExpectOutcome checkExpect(Runtime& runtime, const std::string& path, const std::string& op, const std::string& value);
