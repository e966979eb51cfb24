// Headless scripts: any text parses or is refused with FILE:LINE, every input event a script
// queues is written back by a recording as a line that parses to the same event, and a date its
// header gives reads back as the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script.h"
#include "core/daily_date.h"

namespace {
bool same(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.key == b.key && a.pad == b.pad && a.phase == b.phase && a.on == b.on && a.id == b.id &&
         a.position == b.position && a.name == b.name;
}

void roundTrip(const ScriptCommand& c) {
  InputEvent event;
  if (!eventOf(c, event)) return;
  Script again;
  std::string error;
  InputEvent back;
  if (!parseScript("r.txt", scriptLine(event), again, error) || again.commands.size() != 1 || !eventOf(again.commands[0], back) ||
      !same(event, back)) {
    __builtin_trap();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Script script;
  std::string error;
  if (!parseScript("s.txt", std::string(reinterpret_cast<const char*>(data), size), script, error)) {
    if (error.rfind("s.txt:", 0) != 0) __builtin_trap();
    return 0;
  }
  for (const ScriptCommand& c : script.commands) roundTrip(c);
  for (const ScriptHeaderField& f : script.header) {
    int day = 0;
    if (f.key == "date" && parseDate(f.value, day) && dateText(day) != f.value) __builtin_trap();
  }
  return 0;
}
