// What happens in a run, told as it happens to one listener (the missions count from it). Telling
// costs a branch when nobody listens, and never allocates.
#pragma once

#include <cstdint>

enum class RunEvent : uint8_t { RunStarted, Jump, Roll, LaneChange, Coin, Diamond, Magnet, JetPack, OrbRaised, OrbSaved, RunEnded };

namespace RunEvents {
using Listener = void (*)(RunEvent event, void* context);
// One listener at a time; nullptr stops listening.
void listen(Listener listener, void* context);
// Stops only when `context` is the one listening, so a listener that leaves late cannot silence
// the one that came after it.
void stopListening(void* context);
void tell(RunEvent event);
}  // namespace RunEvents
