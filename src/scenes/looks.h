// The game's look table: the meshes its templates draw, the figure's poses, its clips, sprites and
// skies. Templates name meshes by these handles; the front end is handed gameLooks() at start.
#pragma once

#include "platform/looks.h"

namespace meshes {
enum : MeshId {
  kBox,
  kRamp,
  kCoin,
  kDiamond,
  kFigure,  // the runner's figure, posed by its animator
  kCount
};
}  // namespace meshes

const LookTable& gameLooks();
