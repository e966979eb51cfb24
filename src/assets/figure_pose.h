// The runner's figure as boxes posed from its animator: a run cycle with a landing squash, a jump, a
// tucked roll, the flight, two deaths, dressed in the character's two colours.
#pragma once

#include <vector>

#include "platform/looks.h"

// Each fills `parts` with the figure's boxes for `in` (the figure's frame: feet at the origin,
// 1 unit = the figure's height / 2).
void poseRest(const PoseInput& in, std::vector<PosedPart>& parts);
void poseRun(const PoseInput& in, std::vector<PosedPart>& parts);
void poseJump(const PoseInput& in, std::vector<PosedPart>& parts);
void poseRoll(const PoseInput& in, std::vector<PosedPart>& parts);
void poseFly(const PoseInput& in, std::vector<PosedPart>& parts);
void poseFallBack(const PoseInput& in, std::vector<PosedPart>& parts);
void poseFallSideways(const PoseInput& in, std::vector<PosedPart>& parts);
