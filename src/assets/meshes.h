// The game's meshes, each in its own unit frame, as the renderer uploads them.
#pragma once

#include "platform/looks.h"

MeshData boxMesh();      // a unit cube centred on the origin
MeshData rampMesh();     // a wedge rising along +z
// A flat disc facing z, as coins stand facing the runner; a coin far off, a few pixels wide, needs
// fewer sides.
MeshData coinMesh(int sides = 16);
MeshData diamondMesh();  // two pyramids base to base
