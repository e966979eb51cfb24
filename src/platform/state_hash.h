// A hash of the simulation's state: the random generator, the clock's step and its fixed steps'
// phase, the game's process-wide values, the fields of every active component (the runner's place
// and speed, the score, the coins, the run's events, ...) and the place of every active tagged
// object (obstacles, coins, power-ups), in creation order. Nothing of the session around a run goes
// in (its frame number, the time since start, the profile), so the same run hashes alike whenever
// and wherever it is played: two builds that agree on it step for step agree on the run.
#pragma once

#include <cstdint>
#include <string>

class Runtime;

uint64_t stateHash(Runtime& runtime);
// Sixteen hexadecimal digits.
std::string hashText(uint64_t hash);
