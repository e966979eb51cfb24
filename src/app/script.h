// Headless scripts: one command a line, `#` starts a comment. Parsed whole before the run, so a
// bad script stops with FILE:LINE before its first frame.
#pragma once

#include <string>
#include <vector>

#include "platform/input.h"

struct ScriptCommand {
  enum class Kind { Frames, Seconds, Key, Swipe, Touch, Pointer, Click, Ad, Expect, Dump };
  Kind kind = Kind::Frames;
  int line = 0;
  int count = 0;               // frames, swipe frames, touch id
  double seconds = 0;
  Key key = Key::W;
  float coords[4] = {0, 0, 0, 0};
  TouchPhase phase = TouchPhase::Began;
  bool down = false;           // pointer down (true) or up; ad finish (true) or close
  std::string name;            // click target, expect path
  std::string op;              // expect operator
  std::string value;           // expect value, as written
};

struct Script {
  std::string file;  // as named in messages
  std::vector<ScriptCommand> commands;
};

// Parses the text; on failure `error` holds "FILE:LINE: what is wrong".
bool parseScript(const std::string& file, const std::string& text, Script& out, std::string& error);

// Splits a line into words; a double-quoted run (spaces included) stays inside its word.
std::vector<std::string> splitWords(const std::string& line);
// A word without its surrounding double quotes.
std::string unquote(const std::string& word);
