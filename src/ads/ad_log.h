// The on-screen ad log of the ad handlers.
#pragma once

#include <string_view>

#include "platform/ui.h"

// The most lines an ad log keeps: a long session must not grow it without bound.
inline constexpr int kAdLogLines = 20;

// Appends `text` and keeps the last kAdLogLines lines.
void appendAdLog(Label& label, std::string_view text);
