// What happens in a run, told as it happens to one listener (the missions count from it) and folded
// into a digest of the run's events for the state hash. Telling costs a branch when nobody listens
// and a multiply, and never allocates.
#pragma once

#include <cstdint>

enum class RunEvent : uint8_t { RunStarted, Jump, Roll, LaneChange, Coin, Diamond, Magnet, JetPack, OrbRaised, OrbSaved, RunEnded };

class Component;

namespace RunEvents {
using Listener = void (*)(RunEvent event, Component& listener);
// One listener at a time, a component, held by a handle: a listener removed without stopping is
// never called (and where the runtime is strict, that stops the process naming it).
void listen(Component& listener, Listener heard);
// Stops only when `listener` is the one listening, so a listener that leaves late cannot silence
// the one that came after it.
void stopListening(const Component& listener);
void tell(RunEvent event);
// The digest of the events told since the last restart (a run scene's creation).
uint64_t digest();
void restartDigest();
}  // namespace RunEvents
