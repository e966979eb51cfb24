// The game's clips as sound recipes: each makes its samples when the front end first plays it.
#pragma once

#include <vector>

#include "platform/looks.h"

std::vector<SoundLook> gameSounds();
