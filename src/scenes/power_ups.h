// The power-ups the track places, one row each (core/power_up.h says what a row holds).
#pragma once

#include <span>

#include "core/power_up.h"

std::span<const PowerUp> gamePowerUps();
