// Development log: lines to stderr and to the trace.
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
  // Error-level lines written so far: only the swipe detector's are expected.
  int errorLines() const { return errorLines_; }

 private:
  Trace& trace_;
  bool echo_ = true;
  int errorLines_ = 0;
};

const char* logLevelName(LogLevel level);
