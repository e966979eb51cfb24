// Headless scripts: one command a line, `#` starts a comment. Parsed whole before the run, so a
// bad script stops with FILE:LINE before its first frame. A script opens with how its session
// starts: "# KEY: VALUE" lines (seed, scene, blocks, ads, ad-latency, fps, date, run, as the options
// of the same names) and `store KEY VALUE` lines, the profile's values before the first frame. A
// recording of a session in the window is such a script, with a "# version: N" line besides: the
// rules version of the game that made it. A script without that line is written by hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"

struct ScriptCommand {
  enum class Kind { Frames, Seconds, Key, Swipe, Touch, Pointer, Tap, Click, Ad, AdWatched, Pad, Background, Viewport, Text, Expect, Dump };
  Kind kind = Kind::Frames;
  int line = 0;
  int count = 0;               // frames, swipe frames, touch id
  double seconds = 0;
  Key key = Key::W;
  PadButton pad = PadButton::A;
  float coords[4] = {0, 0, 0, 0};
  Viewport screen;             // viewport
  TouchPhase phase = TouchPhase::Began;
  bool on = false;             // pointer down, ad finish, background on
  std::string name;            // click target, expect path
  std::string op;              // expect operator
  std::string value;           // expect value, as written
};

struct ScriptHeaderField {
  std::string key;   // "seed", "scene", ...
  std::string value;
  int line = 0;
};

struct Script {
  std::string file;  // as named in messages
  std::vector<ScriptHeaderField> header;
  std::vector<std::pair<std::string, int>> store;
  std::vector<ScriptCommand> commands;
};

// The header fields a script may set, as the options of the same names, and a recording's version.
inline constexpr const char* kHeaderFields[] = {"seed", "scene", "blocks", "ads", "ad-latency", "fps", "date", "run", "version"};

// The most frames one `frames` command runs, and a recording plays in all.
inline constexpr int kMaxScriptFrames = 100000000;

// Parses the text; on failure `error` holds "FILE:LINE: what is wrong".
bool parseScript(const std::string& file, const std::string& text, Script& out, std::string& error);

// A recording's "# version: VALUE" against the game's rules version.
enum class VersionMatch { Same, Older, Newer, NotAVersion };
VersionMatch matchVersion(const std::string& value);
// Why a recording of that version is refused: "recorded by an older version of the game (...)".
std::string versionRefusal(VersionMatch match, const std::string& value);

// The one input event a command queues (key, touch, pointer, click, ad, pad, background,
// viewport); false for the others.
bool eventOf(const ScriptCommand& command, InputEvent& event);
// The command that queues `event`, as a line of a script.
std::string scriptLine(const InputEvent& event);
// A word as a script writes it: bare when it can be, else a JSON string in double quotes.
std::string scriptWord(const std::string& text);

// Splits a line into words; a double-quoted run (spaces and \" included) stays inside its word.
std::vector<std::string> splitWords(const std::string& line);
// A word without its surrounding double quotes.
std::string unquote(const std::string& word);
