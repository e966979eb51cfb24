// JSON-lines trace writer.
#include "platform/trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Without the cast, a signed char would make UTF-8 bytes negative and send them down the
        // control branch.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void appendJsonNumber(std::string& out, double value) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", value);
  out += buf;
}

void Trace::event(const char* type, std::initializer_list<TraceField> fields) {
  if (!sink_) return;
  // The line is built in a member, so its storage is reused from one event to the next.
  line_ = "{\"frame\":";
  line_ += std::to_string(frame_);
  line_ += ",\"time\":";
  appendJsonNumber(line_, time_);
  line_ += ",\"event\":";
  appendJsonString(line_, type);
  for (const TraceField& f : fields) {
    line_ += ',';
    appendJsonString(line_, f.key);
    line_ += ':';
    switch (f.kind) {
      case TraceField::Kind::Text: appendJsonString(line_, f.text); break;
      case TraceField::Kind::Int: line_ += std::to_string(f.integer); break;
      case TraceField::Kind::Real: appendJsonNumber(line_, f.real); break;
      case TraceField::Kind::Bool: line_ += f.boolean ? "true" : "false"; break;
    }
  }
  line_ += "}\n";
  // A buffered write may fail as late as the flush, so both places record errno, and an earlier
  // error is kept.
  if (std::fputs(line_.c_str(), sink_) == EOF && !error_) error_ = errno;
}

void Trace::flush() {
  if (sink_ && std::fflush(sink_) != 0 && !error_) error_ = errno;
}

// Writes by length, so the view needs no terminator. No newline is added: the caller's line must
// bring its own.
void Trace::raw(std::string_view line) {
  if (sink_ && std::fwrite(line.data(), 1, line.size(), sink_) != line.size() && !error_) error_ = errno;
}
