// Bounded reads, the nesting scan and message quoting.
#include "platform/input_text.h"

#include <cerrno>
#include <cstring>

// On failure `text` keeps the chunks read so far, so the result decides whether it may be used.
bool readInputStream(std::FILE* in, std::string& text, std::string& why) {
  text.clear();
  char chunk[65536];
  while (size_t n = std::fread(chunk, 1, sizeof chunk, in)) {
    // Tested before the append, so `text` never outgrows the bound; exactly 16 MiB still passes.
    if (text.size() + n > kMaxInputBytes) {
      why = "longer than " + std::to_string(kMaxInputBytes >> 20) + " MiB, the most an input file may hold";
      return false;
    }
    text.append(chunk, n);
  }
  // fread returns 0 at the end and on an error alike; only ferror tells them apart.
  if (std::ferror(in)) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

bool readInputFile(const std::string& path, std::string& text, std::string& why) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  // The result is held so that the file is closed on success and failure alike.
  bool read = readInputStream(in, text, why);
  std::fclose(in);
  return read;
}

bool nestingWithinBound(const std::string& file, std::string_view text, std::string& error) {
  int depth = 0, line = 1;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (c == '\n') ++line;
    if (inString) {
      // In "a\"[" the escaped quote does not end the string, so the bracket after it is not
      // counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) {
        error = file + ":" + std::to_string(line) + ": brackets nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::string printable(std::string_view text, size_t limit) {
  size_t shown = text.size();
  if (shown > limit) {
    // text[shown] is the first byte left out: with limit 80 and a two-byte character at bytes 79
    // and 80, the cut moves back to 79.
    shown = limit;
    // Never cut inside a UTF-8 sequence.
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
  }
  std::string out;
  for (char c : text.substr(0, shown)) {
    // Where char is signed, UTF-8 bytes are negative and would pass the < 0x20 test below.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", byte);
      out += buf;
    } else {
      out += c;
    }
  }
  // The length is that of the whole text before escaping.
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string inQuotes(std::string_view text, size_t limit) { return "\"" + printable(text, limit) + "\""; }
