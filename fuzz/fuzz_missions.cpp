// Missions files: refused with a message that begins with the file's name, or at least three
// missions whose goals and rewards are within their bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "economy/mission_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<MissionDefinition> out;
  std::string error;
  if (!parseMissions("fuzz.json", std::string(reinterpret_cast<const char*>(data), size), out, error)) {
    if (error.rfind("fuzz.json:", 0) != 0) __builtin_trap();
    return 0;
  }
  if (out.size() < 3) __builtin_trap();
  for (const MissionDefinition& m : out) {
    if (m.goal < 1 || m.goal > 1000000 || m.reward < 1 || m.reward > 1000000 || missionText(m).empty()) __builtin_trap();
  }
  return 0;
}
