// The game's meshes as vertex and index data, built on the CPU for the renderer to upload.
#include "assets/meshes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {
// Builds the box, ramp, coin and diamond from corner lists written by hand or computed, then welds
// each into vertices and 16-bit indices. The quad and triangle helpers give a face one normal,
// taken from the order of its corners, and leave the paint at its default. They don't test for
// faces without area, so the corners given must not lie on one line.
void quad(std::vector<MeshVertex>& v, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  for (Vec3 p : {a, b, c, a, c, d}) v.push_back({p, n});
}

void triangle(std::vector<MeshVertex>& v, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  for (Vec3 p : {a, b, c}) v.push_back({p, n});
}

std::vector<MeshVertex> boxTriangles() {
  std::vector<MeshVertex> v;
  const float h = 0.5f;
  quad(v, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
  quad(v, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});
  quad(v, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});
  quad(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
  quad(v, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});
  quad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
  return v;
}

// Rising along +z: flat at the near end, full height at the far end.
std::vector<MeshVertex> rampTriangles() {
  std::vector<MeshVertex> v;
  const float h = 0.5f;
  // The slope climbs from y -0.5 at the near edge to 0.5 at the far one. The near end has no
  // height, so it gets no face.
  quad(v, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});
  quad(v, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
  quad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
  triangle(v, {h, -h, -h}, {h, h, h}, {h, -h, h});
  triangle(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h});
  return v;
}

// A disc facing z, as coins stand facing the runner.
std::vector<MeshVertex> coinTriangles(int n) {
  std::vector<MeshVertex> v;
  // The disc is as deep as it is wide here, 1 unit each; a thin coin comes from the scale it is
  // drawn at.
  const float r = 0.5f, h = 0.5f;
  for (int i = 0; i < n; ++i) {
    // Each side adds 12 corners, two cap triangles and a rim quad: 192 for 16 sides, 72 for 6.
    float a0 = 6.2831853f * static_cast<float>(i) / n, a1 = 6.2831853f * static_cast<float>(i + 1) / n;
    Vec3 p0{r * std::cos(a0), r * std::sin(a0), 0}, p1{r * std::cos(a1), r * std::sin(a1), 0};
    triangle(v, Vec3{0, 0, -h}, p0 + Vec3{0, 0, -h}, p1 + Vec3{0, 0, -h});
    triangle(v, Vec3{0, 0, h}, p1 + Vec3{0, 0, h}, p0 + Vec3{0, 0, h});
    quad(v, p0 + Vec3{0, 0, -h}, p0 + Vec3{0, 0, h}, p1 + Vec3{0, 0, h}, p1 + Vec3{0, 0, -h});
  }
  return v;
}

// The same triangles with each distinct vertex stored once, so it is shaded once per instance.
MeshData weld(const std::vector<MeshVertex>& triangles) {
  MeshData mesh;
  for (const MeshVertex& v : triangles) {
    // Position and normal must both match, so edges between faces stay sharp: the box's 36 corners
    // weld to 24 vertices, not 8. Paint is not compared, as these meshes don't set it.
    auto same = [&v](const MeshVertex& o) { return o.position == v.position && o.normal == v.normal; };
    auto at = std::find_if(mesh.vertices.begin(), mesh.vertices.end(), same);
    // Inserting may move the storage, so the iterator is taken anew from insert before the index
    // is computed from it.
    if (at == mesh.vertices.end()) at = mesh.vertices.insert(mesh.vertices.end(), v);
    mesh.indices.push_back(static_cast<uint16_t>(at - mesh.vertices.begin()));
  }
  return mesh;
}

std::vector<MeshVertex> diamondTriangles() {
  std::vector<MeshVertex> v;
  const Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  // The ring lies above the middle, at y 0.1, which makes the upper pyramid 0.4 high and the lower
  // one 0.6.
  const Vec3 ring[4] = {{0.5f, 0.1f, 0}, {0, 0.1f, 0.5f}, {-0.5f, 0.1f, 0}, {0, 0.1f, -0.5f}};
  for (int i = 0; i < 4; ++i) {
    // The remainder closes the ring, joining corner 3 to corner 0. The upper face takes the two
    // ring corners in the opposite order to the lower one, so that both normals point outward.
    triangle(v, top, ring[(i + 1) % 4], ring[i]);
    triangle(v, bottom, ring[i], ring[(i + 1) % 4]);
  }
  return v;
}
}  // namespace

MeshData boxMesh() { return weld(boxTriangles()); }
MeshData rampMesh() { return weld(rampTriangles()); }
MeshData coinMesh(int sides) { return weld(coinTriangles(sides)); }
MeshData diamondMesh() { return weld(diamondTriangles()); }
