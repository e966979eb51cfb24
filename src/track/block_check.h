// Whether a runner can get through a block: some path of lanes, from any start, with trains only
// crossed on their roofs (reached up a slanted train) and barricades jumped or rolled.
#pragma once

#include <string>

#include "track/block_content.h"

// The lane the runner stands in when a run starts, at cell 0 of the first block.
inline constexpr int kSpawnLane = 1;
inline constexpr int kAnyLane = -1;

// False with `why` naming the first cell no path gets past. From `startLane` only (the first block,
// where the runner stands at cell 0 with no time to jump or roll), or from any lane.
bool blockIsPassable(const BlockDefinition& block, std::string& why, int startLane = kAnyLane);
