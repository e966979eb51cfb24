// Development log lines, echoed to stderr and recorded in the trace.
#include "platform/log.h"

#include <cstdio>

#include "platform/trace.h"

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "debug";
}

// Errors are counted ahead of the echo test, so errorLines() includes those that setEcho(false)
// keeps off stderr.
void Log::write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Error) ++errorLines_;
  if (echo_ && (verbose_ || level != LogLevel::Debug)) {
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(line.size()), line.data());
  }
  trace_.event("log", {{"level", logLevelName(level)}, {"text", line}});
}
