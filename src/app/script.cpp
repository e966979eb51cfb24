// The script parser.
#include "app/script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/options.h"
#include "platform/input_text.h"

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    if (!quoted && c == '#') break;
    word += c;
    inWord = true;
  }
  if (inWord) words.push_back(word);
  return words;
}

std::string unquote(const std::string& word) {
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
  return word;
}

namespace {
// The most frames one command runs; the most seconds are as many frames at the highest rate.
constexpr int kMaxFrames = 100000000;
constexpr double kMaxSeconds = kMaxFrames / kMaxFps;

bool parseInt(const std::string& s, int low, int& out) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || errno != 0 || *end != '\0' || v < low || v > kMaxFrames) return false;
  out = static_cast<int>(v);
  return true;
}

bool parseReal(const std::string& s, double& out) {
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (s.empty() || errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

struct LineParser {
  const std::string& file;
  int line;
  const std::vector<std::string>& w;
  std::string& error;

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
  bool count(size_t i, int low, int& out) {
    if (parseInt(w[i], low, out)) return true;
    return fail("bad number " + inQuotes(w[i]) + " (a whole number from " + std::to_string(low) + " to " +
                std::to_string(kMaxFrames) + ")");
  }
  bool real(size_t i, double& out) {
    if (parseReal(w[i], out)) return true;
    return fail("bad number " + inQuotes(w[i]));
  }
  bool coord(size_t i, float& out) {
    double v = 0;
    if (!real(i, v)) return false;
    out = static_cast<float>(v);
    return true;
  }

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
      if (!arity(1, 1) || !real(1, c.seconds)) return false;
      return (c.seconds >= 0 && c.seconds <= kMaxSeconds) ||
             fail("bad number " + inQuotes(w[1]) + " (seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ")");
    }
    if (cmd == "key") {
      c.kind = K::Key;
      if (!arity(1, 1)) return false;
      return keyFromName(w[1], c.key) || fail("unknown key " + inQuotes(w[1]) + " (W A S D Up Down Left Right Escape)");
    }
    if (cmd == "swipe") {
      c.kind = K::Swipe;
      if (!arity(4, 5)) return false;
      for (int i = 0; i < 4; ++i) {
        if (!coord(i + 1, c.coords[i])) return false;
      }
      c.count = 3;
      return w.size() < 6 || count(5, 1, c.count);
    }
    if (cmd == "touch") {
      c.kind = K::Touch;
      if (!arity(3, 4)) return false;
      if (!touchPhaseFromName(w[1], c.phase)) {
        return fail("unknown touch phase " + inQuotes(w[1]) + " (began moved stationary ended canceled)");
      }
      c.count = 0;
      return coord(2, c.coords[0]) && coord(3, c.coords[1]) && (w.size() < 5 || count(4, 0, c.count));
    }
    if (cmd == "pointer") {
      c.kind = K::Pointer;
      if (!arity(3, 3)) return false;
      if (w[1] != "down" && w[1] != "up") return fail("pointer takes down or up, not " + inQuotes(w[1]));
      c.down = w[1] == "down";
      return coord(2, c.coords[0]) && coord(3, c.coords[1]);
    }
    if (cmd == "click") {
      c.kind = K::Click;
      if (!arity(1, 1)) return false;
      c.name = unquote(w[1]);
      return true;
    }
    if (cmd == "expect") {
      c.kind = K::Expect;
      if (!arity(3, 3)) return false;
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
      c.kind = K::Ad;
      if (!arity(1, 1)) return false;
      if (w[1] != "finish" && w[1] != "close") return fail("ad takes finish or close, not " + inQuotes(w[1]));
      c.down = w[1] == "finish";
      return true;
    }
    if (cmd == "dump") {
      c.kind = K::Dump;
      return arity(0, 0);
    }
    return fail("unknown command " + inQuotes(cmd));
  }
};
}  // namespace

bool parseScript(const std::string& file, const std::string& text, Script& out, std::string& error) {
  out.file = file;
  out.commands.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> words = splitWords(line);
    if (words.empty()) continue;
    ScriptCommand c;
    LineParser p{file, number, words, error};
    if (!p.parse(c)) return false;
    out.commands.push_back(std::move(c));
  }
  return true;
}
