// What happens in a run, told as it happens to one listener (the missions count from it) and folded
// into a digest of the run's events for the state hash. Telling costs a branch when nobody listens
// and a multiply, and never allocates.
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
// The digest of the events told since the last restart (a run scene's creation).
uint64_t digest();
void restartDigest();
}  // namespace RunEvents
