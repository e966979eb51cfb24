// Which model each of the world's mesh handles is drawn as.
#pragma once

#include "platform/renderer.h"
#include "scenes/mesh_kit.h"

// The model of a world mesh, built on the CPU; empty for a handle the front end builds itself.
KitMesh worldMesh(Mesh kind);
