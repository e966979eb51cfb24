// The game's icons, drawn from a few shapes each: play, close, settings, shop, daily, missions,
// quit, website, arrows, characters, upgrades, free rewards, watch and select.
#pragma once

#include <vector>

#include "platform/looks.h"

std::vector<SpriteLook> iconLooks();
