// The obstacles the blocks place, one row each (track/obstacle.h says what a row holds).
#pragma once

#include <span>

#include "track/obstacle.h"

std::span<const Obstacle> gameObstacles();
