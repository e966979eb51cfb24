// The world's meshes by handle.
#include "scenes/world_looks.h"

#include "scenes/track_templates.h"
#include "scenes/world_meshes.h"

// Turns a mesh handle into geometry by calling one builder with the fixed arguments chosen here.
// It keeps no state and caches nothing, so each call builds the model again. Handles without a
// case give an empty result.
KitMesh worldMesh(Mesh kind) {
  using namespace world;
  switch (kind) {
    case Mesh::Track: return trackBed(track::kPlatformLength);
    case Mesh::Ground: return groundStrip(track::kPlatformLength, 45);
    // The first argument picks the kind of building and the second seeds its lit windows and
    // colours, so a new seed changes the look without touching the shape.
    case Mesh::Building0: return building(0, 11);
    case Mesh::Building1: return building(1, 12);
    case Mesh::Building2: return building(2, 13);
    case Mesh::Building3: return building(3, 14);
    case Mesh::Skyline: return skyline(track::kPlatformLength, 5);
    case Mesh::Lamp: return streetLamp();
    case Mesh::Fence: return fence(20);
    case Mesh::Signal: return signalPost();
    case Mesh::RedTrain: return train(Livery::Red);
    case Mesh::GreenTrain: return train(Livery::Green);
    case Mesh::SlantTrain: return slantTrain();
    case Mesh::SmallBarricade: return smallBarricade();
    case Mesh::LargeBarricade: return largeBarricade();
    case Mesh::Magnet: return horseshoeMagnet();
    case Mesh::Jetpack: return jetpack();
    case Mesh::Flame: return flame();
    case Mesh::Shield: return shieldBubble();
    case Mesh::Shard: return shard();
    case Mesh::Shadow: return blobShadow();
    case Mesh::Sparkle: return sparkle();
    case Mesh::Streak: return streak();
    case Mesh::Stage: return stage();
    default: return {};
  }
}
