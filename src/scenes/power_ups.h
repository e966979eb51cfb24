// The power-ups the track places, one row each (core/power_ups.h says what a row holds).
#pragma once

#include <span>

#include "core/power_ups.h"

std::span<const PowerUp> gamePowerUps();
