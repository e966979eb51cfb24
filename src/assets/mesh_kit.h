// Low-poly geometry on the CPU: boxes, wedges, cylinders and spheres with a paint per vertex, and
// the weld that turns their triangles into an indexed mesh. No GPU call; the front end uploads it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/looks.h"
#include "platform/math.h"

// A vertex's paint, as MeshVertex has it.
using Paint = Vec4;
inline constexpr Paint kOwnColour{1, 1, 1, 1};
inline Paint ownPaint(float shade) { return Paint{shade, shade, shade, 1}; }
inline Paint fixedPaint(Vec3 rgb) { return Paint{rgb, 0}; }

// A box's faces, to leave out those that no camera on the track can see: a face turned away from
// every place the camera goes, or one another solid always covers.
enum BoxFaces : int { kTopFace = 1, kBottomFace = 2, kPlusXFace = 4, kMinusXFace = 8, kEndFaces = 16, kAllFaces = 31 };

class MeshKit {
 public:
  void triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint);
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint);
  // An axis-aligned box; `slices` cuts it along z so that a long one follows the world's bend.
  void box(Vec3 centre, Vec3 size, Paint paint, int slices = 1, int faces = kAllFaces);
  // A box turned about the y axis by `yaw` radians (roofs, signs).
  void turnedBox(Vec3 centre, Vec3 size, float yaw, Paint paint);
  // A wedge over the box [low, high], rising along +z from low.y at low.z to high.y at high.z.
  void wedge(Vec3 low, Vec3 high, Paint paint);
  // A roof ridge along z over the box [low, high]: two slopes meeting over the middle of x.
  void gable(Vec3 low, Vec3 high, Paint paint);
  // A cylinder between two points, closed at both ends unless `open`.
  void cylinder(Vec3 from, Vec3 to, float radius, int sides, Paint paint, bool open = false);
  // A cone from a base disc at `base` to the tip.
  void cone(Vec3 base, Vec3 tip, float radius, int sides, Paint paint);
  void sphere(Vec3 centre, Vec3 radii, int rings, int segments, Paint paint);

  const std::vector<MeshVertex>& triangles() const { return triangles_; }
  // Each distinct vertex once. Indices are 16-bit: the meshes' tests hold each under 65536 vertices.
  MeshData weld() const;

 private:
  std::vector<MeshVertex> triangles_;
};

// A small seeded generator for looks, apart from the game's own random so that drawing never
// changes a run.
class LookRandom {
 public:
  explicit LookRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  float next();  // in [0, 1)
  float range(float low, float high) { return low + (high - low) * next(); }
  int below(int n) { return static_cast<int>(next() * static_cast<float>(n)) % n; }

 private:
  uint32_t state_;
};
