// The run's models, built on the CPU in their objects' own frames (units as the world's, the
// object's origin where its colliders have it): the track and ground of a platform, building kits
// with seeded variety, street props, the far skyline, trains, ramps, barricades, the pickups, the
// runner's gear and the small shapes of shadows and effects.
#pragma once

#include <cstdint>

#include "assets/mesh_kit.h"

namespace world {
// One platform's length along z: its track bed, ground and skyline are built to it, and the chain
// lays its platforms this far apart.
inline constexpr float kPlatformLength = 160;
// Where the ground lies under the track bed's top (y 0), and where a building's foot reaches down
// to, so that no bend of the world shows a gap under it.
inline constexpr float kGroundTop = -0.25f;
inline constexpr float kBuildingFoot = -0.6f;
// Long pieces are cut this short along z: the world's bend moves each vertex, and a straight
// edge between two far vertices would cut under the curve or float over it.
inline constexpr float kBendSlice = 4;
// Seen from afar a piece is cut this long: the sag of a straight edge under the bend grows with
// the square of its length, and at this length it stays under a pixel there.
inline constexpr float kFarBendSlice = 8;
inline constexpr int kBuildingKits = 4;

enum class Livery { Red, Green };

// Near, a model as the runner sees it close by; Far, the same shapes in fewer triangles where
// the distance hides what is left out (sleepers, ribs, round sides, short bend slices).
enum class Detail { Near, Far };

// Platform-local, z from 0 to `length`: gravel bed, sleepers and two rails per lane at x -3, 0, 3.
MeshData trackBed(float length, Detail detail = Detail::Near);
// Grass out to `halfWidth` either side, with a pavement beside the bed.
MeshData groundStrip(float length, float halfWidth, Detail detail = Detail::Near);
// Kit 0 flats, 1 shop with awning and sign, 2 tower, 3 warehouse; its front faces +x, its foot
// is centred on the origin; `seed` picks which windows are lit and the sign's colour, the same
// ones at either detail.
MeshData building(int kit, uint32_t seed, Detail detail = Detail::Near);
// The far layer on both sides of a platform, flat blocks fading into the fog.
MeshData skyline(float length, uint32_t seed, Detail detail = Detail::Near);
MeshData streetLamp(Detail detail = Detail::Near);
MeshData fence(float length, Detail detail = Detail::Near);
MeshData signalPost();

// Object-local as the train's colliders: x within ±1.3, y from 0 to 3.6, z from 0 to 20, cab at z 0.
MeshData train(Livery livery, Detail detail = Detail::Near);
// The slanted train the runner runs up: rising along +z from the ground to 3.6 at z 20.
MeshData slantTrain(Detail detail = Detail::Near);
// Within the small barricade's box (2.4 wide, 1.2 high, 0 to 0.5 deep).
MeshData smallBarricade();
// Posts and a striped board over the rolling runner's head (the board from 1.7 to 2.6 high).
MeshData largeBarricade();

// Pickups, centred, about a unit across.
MeshData horseshoeMagnet();
MeshData jetpack();
// The flame under the jetpack: a cone pointing down from the origin, a unit long.
MeshData flame();
// A unit sphere of facets; its shards fly apart when it breaks.
MeshData shieldBubble();
MeshData shard();
// A round stage a unit across whose top is at y 0, its side in the instance's colour.
MeshData stage();
// A dark disc a unit across lying on y 0, drawn translucent under what stands on the ground.
MeshData blobShadow();
// A small four-pointed star facing -z, for sparkles and glints.
MeshData sparkle();
// A thin streak along z, a unit long, for speed lines.
MeshData streak();
}  // namespace world
