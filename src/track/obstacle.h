// An obstacle a block places from a pool, as one row of the game's table of them
// (scenes/obstacles.cpp). The row is all the game's code reads of an obstacle: the pools, the
// blocks, the contact pass, the daily run's placement list and the snapshot; its model and its
// template's shape are all else it brings.
#pragma once

#include "platform/looks.h"
#include "platform/math.h"
#include "track/ItemType.h"

class GameObject;
class World;

// How a block picks among the obstacles that fill one kind of cell.
enum class CellDraw {
  Only,      // one obstacle fills the kind: no draw
  AlongRun,  // one integer draw at the first cell of a run of the kind, the run keeping it
  EachCell,  // one float draw for each cell
};

// What touching it means to the runner (a runner flying the jetpack passes everything).
struct Deadly {
  bool rollPasses = false;   // a rolling runner passes under it
  bool pushAside = false;    // the orb shield, absorbing it, puts the runner back in its lane
  const char* deathState = "";  // the runner's animation state when it dies of it
};

struct Obstacle {
  const char* name;      // its copies'; its pool is "<name> Pool"
  const char* poolName;  // its pool's size in the snapshot, "pools.<poolName>"
  ItemType fills;        // the kind of block cell it fills
  CellDraw draw;         // how that kind's obstacles are drawn (each row of the kind says the same)
  const char* tag;       // what the contact rules read; null for one they do not (a ramp)
  Deadly deadly;
  // Its template, built from this row: the shape's own code, this model in this colour, and for a
  // barricade the height of its deadly box and the width of its shadow. Every copy gets the
  // recycling check at its rear, which gives it back to its pool once it is behind the camera.
  GameObject& (*make)(World& world, const Obstacle& self);
  MeshId model;
  Vec4 color{1, 1, 1, 1};
  float height = 0;
  float shadowWidth = 0;
};
