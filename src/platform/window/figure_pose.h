// The runner's figure as boxes posed from its animator: a run cycle with a landing squash, a jump,
// a tucked roll, the flight, two deaths.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"

struct FigurePart {
  Mat4 transform;  // in the figure's own frame: feet at the origin, the runner's box a unit cube
  Vec4 color;
};

// What a pose is worked out from: seconds since the animator's state began, a clock that runs on
// for the cycles, and the figure's two colours.
struct PoseInput {
  float stateTime = 0;
  float clock = 0;
  Vec4 body{1, 1, 1, 1};
  Vec4 accent{1, 1, 1, 1};
};

// Fills `parts` for `state` and `trigger` as the animator reports them.
void poseFigure(std::string_view state, std::string_view trigger, const PoseInput& in, std::vector<FigurePart>& parts);
