// The trace: one JSON line per event (scene loads, state changes, store writes, log lines, sounds,
// animator requests, label changes, ad events, opened addresses, quit), each with frame and time.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

struct TraceField {
  enum class Kind { Text, Int, Real, Bool };
  TraceField(const char* k, std::string_view v) : key(k), kind(Kind::Text), text(v) {}
  TraceField(const char* k, const char* v) : key(k), kind(Kind::Text), text(v) {}
  TraceField(const char* k, int v) : key(k), kind(Kind::Int), integer(v) {}
  TraceField(const char* k, double v) : key(k), kind(Kind::Real), real(v) {}
  TraceField(const char* k, bool v) : key(k), kind(Kind::Bool), boolean(v) {}
  const char* key;
  Kind kind;
  std::string_view text;
  int integer = 0;
  double real = 0;
  bool boolean = false;
};

class Trace {
 public:
  // Without a sink the trace costs one branch per event.
  void setSink(std::FILE* sink) {
    sink_ = sink;
    error_ = 0;
  }
  bool enabled() const { return sink_ != nullptr; }
  void setClock(int frame, double time) { frame_ = frame; time_ = time; }
  void event(const char* type, std::initializer_list<TraceField> fields);
  // A line made elsewhere (the snapshot dump), written as it is.
  void raw(std::string_view line);
  void flush();
  // The system's error number of the first write that did not reach the sink, 0 while none failed.
  int error() const { return error_; }

 private:
  std::FILE* sink_ = nullptr;
  int frame_ = 0;
  double time_ = 0;
  int error_ = 0;
  std::string line_;
};

// Appends `text` as a JSON string literal.
void appendJsonString(std::string& out, std::string_view text);
// Formats a number the same way on every run and machine.
void appendJsonNumber(std::string& out, double value);
