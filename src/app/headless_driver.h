// The headless driver: runs a script against the game with a fixed frame step, no window, no audio.
#pragma once

#include <functional>

#include "app/options.h"
#include "app/script.h"

class Runtime;

// Reads and parses the script named by the options; exit code 2 and a message on failure.
int loadScript(const Options& options, Script& script);
// Runs the script from the scene already open. 0 when it ends (or the game quits), 1 when an
// expect fails, 2 for a script error found while running (an unknown button).
// `frame` runs one frame of `dt` seconds (the window draws it too) and returns false to stop; by
// default the runtime steps alone.
using FrameRunner = std::function<bool(double dt)>;
int runScript(Runtime& runtime, const Script& script, int fps, FrameRunner frame = nullptr);
