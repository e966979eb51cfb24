// The headless driver: runs a script against the game with a fixed frame step, no window, no audio.
#pragma once

#include <functional>

#include "app/options.h"
#include "app/script.h"

class Runtime;

// Reads and parses the script named by the options; exit code 2 and a message on failure.
int loadScript(const Options& options, Script& script);
// Runs the script from the scene already open, each command's events queued for the next frame.
// 0 when it ends (or the game quits); 1 when an expect fails, or a frame could not carry out a
// click (no finger reaches the button) or an ad action (no ad on screen); 2 for a script error
// found while running (an unknown button).
// `step` runs one game step of 1/fps seconds (the window draws the frames it passes) and returns
// false to stop; by default the runtime steps alone.
using StepRunner = std::function<bool()>;
int runScript(Runtime& runtime, const Script& script, int fps, StepRunner step = nullptr);
