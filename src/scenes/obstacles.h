// The obstacles the blocks place, one row each (track/obstacles.h says what a row holds).
#pragma once

#include <span>

#include "track/obstacles.h"

std::span<const Obstacle> gameObstacles();
