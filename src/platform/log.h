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

 private:
  Trace& trace_;
  bool echo_ = true;
};

const char* logLevelName(LogLevel level);
