// Templates of the track: the platform, obstacles, coin, pickups and blocks.
#pragma once

#include "assets/world_meshes.h"
#include "core/power_up.h"
#include "platform/game_object.h"
#include "platform/template.h"
#include "track/block_content.h"
#include "track/obstacle.h"

namespace track {
// Sizes a designer tunes; the block cell is 20 units long, so obstacles are laid out within it.
inline constexpr float kPlatformLength = world::kPlatformLength;
inline constexpr float kPlatformWidth = 11;
inline constexpr float kTrainWidth = 2.6f;
inline constexpr float kTrainHeight = 3.6f;
inline constexpr float kCellLength = 20;
// The solid layer of train bodies: their roofs carry a runner who ran onto them, not one falling
// from a jetpack flight.
inline constexpr uint32_t kTrainRoofLayer = 2;

// A platform whose buildings are drawn from `seed`; the chain's template numbers the ones it builds.
GameObject& makePlatform(World& world, uint32_t seed);
Template platformTemplate();
// A platform's look alone, with none of the run's parts: a stretch of the street behind a menu.
GameObject& makeStreet(World& world, uint32_t seed);
// The obstacles' shapes, each built from its row of the obstacle table: a train, the slanted train
// the runner runs up, and a barricade across its lane.
GameObject& makeTrain(World& world, const Obstacle& self);
GameObject& makeSlantTrain(World& world, const Obstacle& self);
GameObject& makeBarricade(World& world, const Obstacle& self);
// An obstacle's template; the row must outlive the scene.
Template obstacleTemplate(const Obstacle& obstacle);
// The coin's magnet object is the scene's magnet field (shown when the magnet starts).
Template coinTemplate(GameObject& magnetField);
// A power-up's pickup, as its row has it; the row must outlive the scene.
Template pickupTemplate(const PowerUp& powerUp);
// A block built from its content; the definition must outlive the scene.
Template blockTemplate(const BlockDefinition& block);
}  // namespace track
