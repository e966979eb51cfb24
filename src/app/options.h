// Command-line options of the lanedash executable.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads.h"

// The leaderboard's address a build is made with (cmake -DLANEDASH_SERVER=URL); none by default.
#ifndef LANEDASH_SERVER
#define LANEDASH_SERVER ""
#endif

// Fixed steps from 1/1000 s to 1/10 s.
inline constexpr int kMinFps = 10;
inline constexpr int kMaxFps = 1000;

struct Options {
  bool headless = false;
  bool bot = false;         // the autopilot plays (headless: for --frames frames)
  uint64_t seed = 1;
  std::string profile;  // empty: in memory when headless, the default file otherwise
  std::string scene = "MenuScene";
  std::string script;   // empty: no script; "-": standard input
  std::string trace;    // empty: none; "-": standard output
  std::string blocks;   // a block layout file in place of the built-in one
  std::string lang;     // the language the command line tells, a code of kLanguages
  int fps = 60;
  int frames = -1;      // quit after this many frames (-1: window until closed; bot: one hour)
  std::string screenshot;  // window: write the last frame here as PNG
  std::vector<std::pair<int, std::string>> screenshotsAt;  // window: frame N as PNG
  bool stats = false;      // window: frames per second, draw calls and CPU time each second
  bool verbose = false;    // debug log lines on standard error too
  AdSettings ads;          // how the simulated ad network answers
  std::string record;      // write the session's input here as a script
  std::string server = LANEDASH_SERVER;  // the daily leaderboard's address (empty: leaderboards are off)
  int clockHz = 0;         // window: a clock of exactly this many frames a second (0: real time)
  int date = -1;           // the day of the daily run, days since 1970-01-01 (-1: today, UTC)
  bool daily = false;      // the first scene, the run scene, hosts the daily run
  int windowWidth = 1280, windowHeight = 720;  // window: its size at the start
  std::vector<std::string> given;  // the options given on the command line, as "--seed"
};

struct OptionsResult {
  Options options;
  int exitCode = -1;  // >= 0: stop with this code (help printed, or a usage error)
};

OptionsResult parseOptions(int argc, char** argv);
const char* usageText();

struct Script;
// The script's header fields, for each option not given on the command line; a relative blocks
// file is found beside the script. What is wrong, naming the script's line, when a field's value
// is not one the option takes or the script is a recording of another version of the game; empty
// otherwise.
std::string applyScriptHeader(Options& options, const Script& script);
