// Whether a runner can get through a block: some path of lanes, from any start, with trains only
// crossed on their roofs (reached up a slanted train) and barricades jumped or rolled.
#pragma once

#include <string>

#include "track/block_content.h"

// False with `why` naming the first cell no path gets past.
bool blockIsPassable(const BlockDefinition& block, std::string& why);
