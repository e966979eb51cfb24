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
  // Models built in their objects' own frames, drawn at size 1 (world_meshes.h).
  kTrack,
  kGround,
  kBuilding0,
  kBuilding1,
  kBuilding2,
  kBuilding3,
  kSkyline,
  kLamp,
  kFence,
  kSignal,
  kRedTrain,
  kGreenTrain,
  kSlantTrain,
  kSmallBarricade,
  kLargeBarricade,
  kMagnet,
  kJetpack,
  kFlame,
  kShield,
  kShard,
  kShadow,
  kSparkle,
  kStreak,
  kStage,
  kCount
};
}  // namespace meshes

const LookTable& gameLooks();
