// The script parser.
#include "app/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "core/rules_version.h"
#include "platform/input_text.h"
#include "platform/trace.h"

// Reads script text into a Script, and turns input events back into script lines. parseScript
// hands each line to ScriptReader, which takes header fields, then store lines, then commands;
// splitWords cuts the line and LineParser fills a ScriptCommand. The first failure stops the
// reading, with its file and line in the shared error string. eventOf and scriptLine link
// commands, events and text, so a change to a command's form has to be made on both the reading
// and the writing side.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, escaped = false, inWord = false;
  for (char c : line) {
    if (quoted && escaped) {
      escaped = false;
    } else if (quoted && c == '\\') {
      escaped = true;
    } else if (c == '"') {
      quoted = !quoted;
    }
    // inWord keeps a run of blanks from making empty words, while "" still counts as a word
    // because its quotes are kept. Taking '\r' as a blank lets files with CRLF line ends read the
    // same.
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    // A comment may start in the middle of a word: a#b leaves just a. Inside quotes '#' is an
    // ordinary character.
    if (!quoted && c == '#') break;
    word += c;
    inWord = true;
  }
  // A quote left open runs to the end of the line, and what it gathered still counts as a word.
  if (inWord) words.push_back(word);
  return words;
}

// Takes off the outer quotes but leaves escapes as written, unlike wordText. The size test keeps a
// lone quote from serving as both ends.
std::string unquote(const std::string& word) {
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
  return word;
}

std::string scriptWord(const std::string& text) {
  // Empty text can't stand bare, since splitWords would see no word at all. The cast to unsigned
  // char keeps the bytes of UTF-8 text, negative where char is signed, from passing for control
  // characters.
  bool bare = !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '"' || c == '#' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (bare) return text;
  std::string quoted;
  appendJsonString(quoted, text);
  return quoted;
}

namespace {
// The most seconds are as many frames as one command runs at the highest rate.
constexpr double kMaxSeconds = kMaxScriptFrames / kMaxFps;
// The widest and highest screen a viewport may name, in pixels.
constexpr float kMaxScreen = 16384;
constexpr float kMinDensity = 0.5f, kMaxDensity = 8;

// The caller sets the lower bound; the upper one is kMaxScriptFrames for whatever number is read.
// "12x" fails because end stops at the x, and empty text needs its own test because strtol reads
// it as 0 without an error. On failure out is left alone.
bool parseInt(const std::string& s, int low, int& out) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || errno != 0 || *end != '\0' || v < low || v > kMaxScriptFrames) return false;
  out = static_cast<int>(v);
  return true;
}

// A quoted word loses its quotes, and its escapes (\", \\, \n, \t, \uXXXX, as in JSON) stand
// for their characters; any other byte, a backslash before anything else included, stays as it is.
std::string wordText(const std::string& word) {
  // Without a quote at both ends the word is taken literally, backslashes included.
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') return word;
  std::string text;
  for (size_t i = 1; i + 1 < word.size(); ++i) {
    char c = word[i];
    // The characters between this one and the closing quote. At 0, a backslash has nothing to
    // escape and stands for itself.
    size_t left = word.size() - 2 - i;
    if (c != '\\' || left == 0) {
      text += c;
      continue;
    }
    char e = word[++i];
    // kNamed and kMeant run in parallel: 'n' is at index 2 in one, and the line feed at index 2 in
    // the other. Adding a letter to one needs its character at the same place in the other.
    static const std::string kPlain = "\"\\/", kNamed = "bfnrt", kMeant = "\b\f\n\r\t";
    if (kPlain.find(e) != std::string::npos) {
      text += e;
    } else if (kNamed.find(e) != std::string::npos) {
      text += kMeant[kNamed.find(e)];
    } else if (e == 'u' && left >= 5 &&
               word.substr(i + 1, 4).find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
      unsigned code = static_cast<unsigned>(std::strtoul(word.substr(i + 1, 4).c_str(), nullptr, 16));
      // Leaves i on the last hex digit, and the loop's own step moves past it. The test for 5
      // characters left covers the u and its four digits, so the closing quote is never read as
      // one.
      i += 4;
      if (code < 0x80) {
        text += static_cast<char>(code);
      } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
      }
    } else {
      text += c;
      text += e;
    }
  }
  return text;
}

bool parseReal(const std::string& s, double& out) {
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // strtod accepts "inf" and "nan" as numbers, so finiteness is tested apart from errno and the
  // end of the text.
  if (s.empty() || errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Checks one line's words, w[0] being the command and the rest its arguments. It holds references,
// so it must not outlive the line it was made for, and w must not be empty, since arity subtracts
// one from its size.
struct LineParser {
  const std::string& file;
  int line;
  const std::vector<std::string>& w;
  std::string& error;

  // Returning false lets a check read as "condition || fail(...)", which sets the error only when
  // the condition is false.
  bool fail(const std::string& what) {
    error = file + ":" + std::to_string(line) + ": " + what;
    return false;
  }
  bool arity(size_t low, size_t high) {
    size_t n = w.size() - 1;
    if (n >= low && n <= high) return true;
    std::string want = low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
    return fail(printable(w[0]) + " takes " + want + " argument" + (high == 1 ? "" : "s") + ", got " + std::to_string(n));
  }
  // Indexes w unchecked, as real and coord do, so the number of words must be tested first; the &&
  // chains in parse depend on that order.
  bool count(size_t i, int low, int& out) {
    if (parseInt(w[i], low, out)) return true;
    return fail("bad number " + inQuotes(w[i]) + " (a whole number from " + std::to_string(low) + " to " +
                std::to_string(kMaxScriptFrames) + ")");
  }
  bool real(size_t i, double& out) {
    if (parseReal(w[i], out)) return true;
    return fail("bad number " + inQuotes(w[i]));
  }
  bool coord(size_t i, float& out) {
    double v = 0;
    if (!real(i, v)) return false;
    out = static_cast<float>(v);
    // A finite double such as 1e39 is beyond a float's range, hence the second test after
    // narrowing.
    return std::isfinite(out) || fail("bad number " + inQuotes(w[i]) + " (too large for a screen position)");
  }
  // "viewport W H [density [left right bottom top]]": the size in pixels, pixels per dp, and the
  // insets of the safe area in pixels.
  bool viewport(Viewport& v) {
    // The counts include the command itself: two, three or seven arguments. Insets come all four
    // together, and only after a density.
    if (w.size() != 3 && w.size() != 4 && w.size() != 8) {
      return fail("viewport takes a width and a height, then a density, then four insets (left right bottom top)");
    }
    // The order of the words in the script, which viewportLine must write in the same way.
    float* insets[] = {&v.insetLeft, &v.insetRight, &v.insetBottom, &v.insetTop};
    if (!coord(1, v.pixels.x) || !coord(2, v.pixels.y)) return false;
    if (w.size() > 3 && !coord(3, v.density)) return false;
    for (size_t i = 4; i < w.size(); ++i) {
      if (!coord(i, *insets[i - 4])) return false;
    }
    bool sized = v.pixels.x >= 1 && v.pixels.x <= kMaxScreen && v.pixels.y >= 1 && v.pixels.y <= kMaxScreen;
    if (!sized) return fail("viewport takes a width and a height from 1 to " + std::to_string(static_cast<int>(kMaxScreen)) + " pixels");
    if (v.density < kMinDensity || v.density > kMaxDensity) return fail("viewport's density is from 0.5 to 8 pixels per dp");
    // The comparison is strict: on a screen 1000 pixels wide, left and right insets of 500 each
    // are refused because nothing would remain between them.
    bool inside = v.insetLeft >= 0 && v.insetRight >= 0 && v.insetBottom >= 0 && v.insetTop >= 0 &&
                  v.insetLeft + v.insetRight < v.pixels.x && v.insetBottom + v.insetTop < v.pixels.y;
    return inside || fail("viewport's insets are at least 0 and leave some of the screen");
  }

  // Expects a fresh command, as optional arguments that are left out keep the defaults. Fields may
  // be set before a later check fails, so a command that returned false must be dropped, as
  // ScriptReader does.
  bool parse(ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    const std::string& cmd = w[0];
    c.line = line;
    if (cmd == "frames") {
      c.kind = K::Frames;
      return arity(1, 1) && count(1, 0, c.count);
    }
    if (cmd == "seconds") {
      c.kind = K::Seconds;
      // The arity test comes first so that w[1] exists when real reads it.
      if (!arity(1, 1) || !real(1, c.seconds)) return false;
      return (c.seconds >= 0 && c.seconds <= kMaxSeconds) ||
             fail("bad number " + inQuotes(w[1]) + " (seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ")");
    }
    if (cmd == "key") {
      c.kind = K::Key;
      if (!arity(1, 1)) return false;
      return keyFromName(w[1], c.key) || fail("unknown key " + inQuotes(w[1]) + " (a letter A to Z, a digit 0 to 9, Up Down Left Right Escape Enter Space Backspace Tab)");
    }
    if (cmd == "swipe") {
      c.kind = K::Swipe;
      if (!arity(4, 5)) return false;
      for (int i = 0; i < 4; ++i) {
        if (!coord(i + 1, c.coords[i])) return false;
      }
      // The count when the fifth argument is left out; one that is given must be at least 1.
      c.count = 3;
      return w.size() < 6 || count(5, 1, c.count);
    }
    if (cmd == "touch") {
      c.kind = K::Touch;
      if (!arity(3, 4)) return false;
      if (!touchPhaseFromName(w[1], c.phase)) {
        return fail("unknown touch phase " + inQuotes(w[1]) + " (began moved stationary ended canceled)");
      }
      // For a touch, count carries the finger's id, which eventOf copies into the event; it is 0
      // when not given.
      c.count = 0;
      return coord(2, c.coords[0]) && coord(3, c.coords[1]) && (w.size() < 5 || count(4, 0, c.count));
    }
    if (cmd == "pointer") {
      c.kind = K::Pointer;
      if (!arity(3, 3)) return false;
      if (w[1] != "down" && w[1] != "up") return fail("pointer takes down or up, not " + inQuotes(w[1]));
      c.on = w[1] == "down";
      return coord(2, c.coords[0]) && coord(3, c.coords[1]);
    }
    if (cmd == "click") {
      c.kind = K::Click;
      if (!arity(1, 1)) return false;
      c.name = wordText(w[1]);
      return true;
    }
    if (cmd == "text") {
      c.kind = K::Text;
      if (!arity(1, 1)) return false;
      c.name = wordText(w[1]);
      return true;
    }
    if (cmd == "tap") {
      c.kind = K::Tap;
      return arity(2, 2) && coord(1, c.coords[0]) && coord(2, c.coords[1]);
    }
    if (cmd == "pad") {
      c.kind = K::Pad;
      if (!arity(1, 1)) return false;
      return padButtonFromName(w[1], c.pad) || fail("unknown pad button " + inQuotes(w[1]) + " (A B Start Up Down Left Right)");
    }
    if (cmd == "background") {
      c.kind = K::Background;
      if (!arity(1, 1)) return false;
      if (w[1] != "on" && w[1] != "off") return fail("background takes on or off, not " + inQuotes(w[1]));
      c.on = w[1] == "on";
      return true;
    }
    if (cmd == "viewport") {
      c.kind = K::Viewport;
      return viewport(c.screen);
    }
    if (cmd == "expect") {
      c.kind = K::Expect;
      if (!arity(3, 3)) return false;
      // The three words are kept as written, quotes and escapes included, whereas click and text
      // go through wordText.
      c.name = w[1];
      c.op = w[2];
      c.value = w[3];
      static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};
      for (const char* op : kOps) {
        if (c.op == op) return true;
      }
      return fail("unknown comparison " + inQuotes(c.op) + " (== != < <= > >=)");
    }
    if (cmd == "ad") {
      if (!arity(1, 1)) return false;
      if (w[1] != "finish" && w[1] != "close" && w[1] != "watched") return fail("ad takes finish, close or watched, not " + inQuotes(w[1]));
      // "watched" has a kind of its own; finish and close share one and differ only in on.
      c.kind = w[1] == "watched" ? K::AdWatched : K::Ad;
      c.on = w[1] == "finish";
      return true;
    }
    if (cmd == "dump") {
      c.kind = K::Dump;
      return arity(0, 0);
    }
    return fail("unknown command " + inQuotes(cmd));
  }
};

// "# KEY: VALUE" with KEY in lower case: a header field, known or not; any other comment is prose.
bool headerField(const std::string& line, ScriptHeaderField& field) {
  // "# seed: 7" gives the key seed and the value 7. "# A session of lanedash: ..." is prose,
  // because the capital and the spaces can't be part of a key.
  if (line.rfind("# ", 0) != 0) return false;
  size_t colon = line.find(": ", 2);
  if (colon == std::string::npos || colon == 2) return false;
  std::string key = line.substr(2, colon - 2);
  if (key.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != std::string::npos) return false;
  field.key = key;
  field.value = line.substr(colon + 2);
  while (!field.value.empty() && (field.value.back() == ' ' || field.value.back() == '\r')) field.value.pop_back();
  return true;
}

bool parseStore(LineParser& p, Script& out) {
  if (!p.arity(2, 2)) return false;
  long long value = 0;
  char* end = nullptr;
  errno = 0;
  // Reads into a long long so that the limits of a 32-bit value can be compared even where long is
  // no wider than that.
  value = std::strtoll(p.w[2].c_str(), &end, 10);
  if (p.w[2].empty() || errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
    return p.fail("bad number " + inQuotes(p.w[2]) + " (a whole number from " + std::to_string(INT32_MIN) + " to " +
                  std::to_string(INT32_MAX) + ")");
  }
  // A key that appears twice is added twice, in the order of the file.
  out.store.emplace_back(wordText(p.w[1]), static_cast<int>(value));
  return true;
}

// The header's lines, then the store's, then the commands.
struct ScriptReader {
  // Keeps the place in the script between lines: header fields are taken until the first store
  // entry or command, and store lines until the first command.
  Script& out;
  std::string& error;
  bool commands = false;

  bool line(const std::string& file, int number, const std::string& text) {
    ScriptHeaderField field;
    // Past the header, a line of this form goes on to splitWords, which finds no words in it, so
    // it passes as a comment.
    if (!commands && out.store.empty() && headerField(text, field)) {
      field.line = number;
      bool known = std::any_of(std::begin(kHeaderFields), std::end(kHeaderFields), [&](const char* k) { return field.key == k; });
      // An unknown key is an error, so a misspelt "# sed: 4" is reported instead of passing for a
      // comment. A remark such as "# note: slow" above the first store or command is refused for
      // the same reason.
      if (!known) {
        error = file + ":" + std::to_string(number) + ": unknown header field " + inQuotes(field.key) +
                " (seed scene blocks ads ad-latency fps date run version)";
        return false;
      }
      out.header.push_back(std::move(field));
      return true;
    }
    std::vector<std::string> words = splitWords(text);
    // Blank lines and comments don't end the header or the store part.
    if (words.empty()) return true;
    LineParser p{file, number, words, error};
    if (words[0] == "store") {
      return commands ? p.fail("store sets the profile before the first frame: it goes before every command") : parseStore(p, out);
    }
    // Set before parsing, so the first word that isn't store closes both earlier parts.
    commands = true;
    ScriptCommand c;
    if (!p.parse(c)) return false;
    out.commands.push_back(std::move(c));
    return true;
  }
};
}  // namespace

// Starts from an empty Script, whatever out held. After a failure out still has the lines read
// before the bad one, so the result must be checked before it is used.
bool parseScript(const std::string& file, const std::string& text, Script& out, std::string& error) {
  out = Script{};
  out.file = file;
  ScriptReader reader{out, error};
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    // Every line raises the number, blank ones too, so messages match what an editor shows,
    // counted from 1.
    if (!reader.line(file, ++number, text.substr(start, end - start))) return false;
    // Steps over the line feed. After a final one start equals the size and the loop ends without
    // an extra empty line.
    start = end + 1;
  }
  return true;
}

VersionMatch matchVersion(const std::string& value) {
  int version = 0;
  // Shares parseInt's limits, so a negative number, or one above kMaxScriptFrames, is not a
  // version either.
  if (!parseInt(value, 0, version)) return VersionMatch::NotAVersion;
  return version < kRulesVersion ? VersionMatch::Older : version > kRulesVersion ? VersionMatch::Newer : VersionMatch::Same;
}

// Meant for a match other than Same, which would be worded as newer here.
std::string versionRefusal(VersionMatch match, const std::string& value) {
  if (match == VersionMatch::NotAVersion) return "bad version " + inQuotes(value) + " (a whole number)";
  std::string which = match == VersionMatch::Older ? "an older" : "a newer";
  return "recorded by " + which + " version of the game (version " + value + ", this game plays version " +
         std::to_string(kRulesVersion) + "): it would not replay the run it recorded";
}

namespace {
std::string number(float v) {
  char text[32];
  // Nine significant digits are enough for any float to read back as the same value: 0.1f is
  // written as 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}
}  // namespace

// Converts the commands that stand for a single input event. The others, such as frames, swipe,
// tap or expect, return false with e reset and only its position and on filled in, so the caller
// has to handle those itself.
bool eventOf(const ScriptCommand& c, InputEvent& e) {
  using K = ScriptCommand::Kind;
  using E = InputEvent::Kind;
  e = InputEvent{};
  // Copied for each kind alike; kinds that have no position or on state simply don't use them.
  e.position = Vec2{c.coords[0], c.coords[1]};
  e.on = c.on;
  switch (c.kind) {
    case K::Key: e.kind = E::Key; e.key = c.key; return true;
    case K::Touch: e.kind = E::Touch; e.phase = c.phase; e.id = c.count; return true;
    case K::Pointer: e.kind = E::Pointer; return true;
    case K::Click: e.kind = E::Press; e.name = c.name; return true;
    case K::Ad: e.kind = E::Ad; return true;
    case K::AdWatched: e.kind = E::AdWatched; return true;
    case K::Pad: e.kind = E::Pad; e.pad = c.pad; return true;
    case K::Background: e.kind = E::Background; return true;
    case K::Viewport: e.kind = E::Viewport; e.screen = c.screen; return true;
    case K::Text: e.kind = E::Text; e.name = c.name; return true;
    default: return false;
  }
}

namespace {
// The density and the insets only where they are not the plain screen's.
std::string viewportLine(const Viewport& v) {
  std::string line = "viewport " + number(v.pixels.x) + " " + number(v.pixels.y);
  bool inset = v.insetLeft != 0 || v.insetRight != 0 || v.insetBottom != 0 || v.insetTop != 0;
  // The density must be written whenever insets follow, even at 1, because the parser takes insets
  // only after it. 1280 by 720 at density 2 without insets gives "viewport 1280 720 2".
  if (inset || v.density != 1) line += " " + number(v.density);
  if (inset) {
    for (float i : {v.insetLeft, v.insetRight, v.insetBottom, v.insetTop}) line += " " + number(i);
  }
  return line;
}
}  // namespace

// The reverse of parsing a line and passing it to eventOf, used for each event the Recorder takes.
// A new kind of event needs a case here and in eventOf, or its recording won't play back.
std::string scriptLine(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::Key: return "key " + std::string(keyName(e.key));
    case K::Touch:
      return "touch " + std::string(touchPhaseName(e.phase)) + " " + number(e.position.x) + " " + number(e.position.y) + " " +
             std::to_string(e.id);
    case K::Pointer: return std::string("pointer ") + (e.on ? "down " : "up ") + number(e.position.x) + " " + number(e.position.y);
    // Quoted where needed, so that a name with a space or '#' comes back from splitWords as one
    // word.
    case K::Press: return "click " + scriptWord(e.name);
    case K::Ad: return e.on ? "ad finish" : "ad close";
    case K::AdWatched: return "ad watched";
    case K::Background: return e.on ? "background on" : "background off";
    case K::Pad: return "pad " + std::string(padButtonName(e.pad));
    case K::Viewport: return viewportLine(e.screen);
    case K::Text: return "text " + scriptWord(e.name);
  }
  // Reached only by a kind without a case above; the empty line it leads to is skipped when the
  // script is read.
  return {};
}
