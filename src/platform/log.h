// Development log: lines to stderr (debug lines only when verbose) and to the trace.
#pragma once

#include <string_view>

class Trace;

enum class LogLevel { Debug, Warning, Error };

class Log {
 public:
  explicit Log(Trace& trace) : trace_(trace) {}
  void debug(std::string_view line) { write(LogLevel::Debug, line); }
  void warning(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }
  void write(LogLevel level, std::string_view line);
  void setEcho(bool echo) { echo_ = echo; }
  // Debug lines reach stderr only when verbose; the trace has every line.
  void setVerbose(bool verbose) { verbose_ = verbose; }
  // Error-level lines written so far: only the swipe detector's are expected.
  int errorLines() const { return errorLines_; }

 private:
  Trace& trace_;
  bool echo_ = true;
  bool verbose_ = false;
  int errorLines_ = 0;
};

const char* logLevelName(LogLevel level);
