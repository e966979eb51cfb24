// The runner's figure as boxes posed from its animator: a run cycle, jump, roll, flight, two deaths.
#pragma once

#include <array>
#include <string_view>

#include "platform/math.h"

struct FigurePart {
  Mat4 transform;  // in the figure's own frame: feet at the origin, 1 unit = the figure's height / 2
  Vec4 color;
};

inline constexpr int kFigureParts = 9;

// `state` and `trigger` as the animator reports them; `stateTime` in seconds since the state began;
// `clock` runs on for the cycles.
std::array<FigurePart, kFigureParts> poseFigure(std::string_view state, std::string_view trigger, float stateTime,
                                                float clock, Vec4 body);
