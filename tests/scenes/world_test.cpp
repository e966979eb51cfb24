// The world under its bend, as the vertex shader bends it: every building's foot stays on the
// ground wherever the camera stands, and the track runs on from one platform to the next with no
// step and no sharper kink than within a platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <vector>

#include "assets/game_looks.h"
#include "assets/world_meshes.h"
#include "game_fixture.h"
#include "platform/renderer.h"
#include "scenes/track_templates.h"

namespace {
// The bend of the world's material: each vertex drops with the square of its distance ahead.
Vec3 bent(Vec3 w, float eyeZ, Vec4 bend) {
  float dz = std::max(w.z - eyeZ, 0.0f);
  return Vec3{w.x + bend.x * dz * dz, w.y + bend.y * dz * dz, w.z};
}

// Where a renderer's mesh vertices stand in the world, as the frame builder places them.
std::vector<MeshVertex> worldVertices(const MeshRenderer& r) {
  const Transform& t = r.transform();
  Vec3 position, scale;
  t.placement(position, scale);
  Mat4 m = glm::translate(Mat4(1), position + t.rotation() * (scale * r.offset)) * glm::mat4_cast(t.rotation());
  m = glm::scale(m, scale * r.size);
  std::vector<MeshVertex> out = gameLooks().meshes.at(static_cast<size_t>(r.mesh)).data.vertices;
  for (MeshVertex& v : out) {
    v.position = Vec3(m * Vec4(v.position, 1));
    v.normal = glm::normalize(Vec3(glm::transpose(glm::inverse(m)) * Vec4(v.normal, 0)));
  }
  return out;
}

// The bent height of the faces looking up at x, along z: from the cut points of those faces,
// straight between them as the rasteriser draws them.
struct Surface {
  std::map<float, float> heights;  // world z to bent y
  float at(float z) const {
    auto after = heights.lower_bound(z);
    if (after == heights.end()) return std::prev(after)->second;
    if (after == heights.begin() || after->first == z) return after->second;
    auto before = std::prev(after);
    float k = (z - before->first) / (after->first - before->first);
    return before->second + k * (after->second - before->second);
  }
};

Surface topOf(const MeshRenderer& r, float eyeZ, Vec4 bend, float minAbsX, float maxAbsX, float y) {
  Surface s;
  for (const MeshVertex& v : worldVertices(r)) {
    float ax = std::abs(v.position.x);
    if (v.normal.y < 0.99f || ax < minAbsX || ax > maxAbsX || std::abs(v.position.y - y) > 1e-3f) continue;
    s.heights[v.position.z] = bent(v.position, eyeZ, bend).y;
  }
  return s;
}

struct BentWorld : GameFixture {
  BentWorld() {
    open("Game Play");
    frames(60);  // the chain of platforms is laid one a tenth of a second
    bend = rt.material("World").vector("_QOffset");
    for (MeshRenderer* r : rt.meshRenderers()) {
      if (r->gameObject().name() == "Platform") platforms.push_back(r);
    }
    std::sort(platforms.begin(), platforms.end(),
              [](const MeshRenderer* a, const MeshRenderer* b) { return a->transform().position().z < b->transform().position().z; });
  }
  Vec4 bend;
  std::vector<MeshRenderer*> platforms;
};
}  // namespace

TEST_F(BentWorld, NoBuildingFloatsOrSinksWhereverTheCameraStands) {
  ASSERT_LT(bend.y, 0) << "the world bends down ahead";
  ASSERT_GE(platforms.size(), 3u);
  int buildings = 0;
  for (MeshRenderer* platform : platforms) {
    const GameObject& p = platform->gameObject();
    const MeshRenderer* ground = nullptr;
    for (const GameObject* c : p.children()) {
      if (c->name() == "Ground") ground = c->get<MeshRenderer>();
    }
    ASSERT_NE(ground, nullptr);
    float start = p.transform().position().z;
    for (float eye : {start - 60, start - 10, start + 50, start + 120}) {
      Surface grass = topOf(*ground, eye, bend, 11.5f, 100, world::kGroundTop);
      ASSERT_GT(grass.heights.size(), 30u);
      for (const GameObject* c : p.children()) {
        if (c->name() != "Building") continue;
        ++buildings;
        std::vector<MeshVertex> vertices = worldVertices(*c->get<MeshRenderer>());
        float foot = std::min_element(vertices.begin(), vertices.end(), [](const MeshVertex& a, const MeshVertex& b) {
                       return a.position.y < b.position.y;
                     })->position.y;
        for (const MeshVertex& v : vertices) {
          if (v.position.y > foot + 1e-3f) continue;
          float gap = bent(v.position, eye, bend).y - grass.at(v.position.z);
          EXPECT_LE(gap, 0.01f) << "a building's corner floats at z " << v.position.z << " with the camera at " << eye;
          EXPECT_GE(gap, -1.0f) << "a building's corner is sunk at z " << v.position.z << " with the camera at " << eye;
        }
      }
    }
  }
  EXPECT_GT(buildings, 40);
}

TEST_F(BentWorld, TheTrackRunsOnAcrossEverySeam) {
  ASSERT_GE(platforms.size(), 3u);
  for (size_t i = 1; i < platforms.size(); ++i) {
    float seam = platforms[i]->transform().position().z;
    ASSERT_FLOAT_EQ(platforms[i - 1]->transform().position().z + track::kPlatformLength, seam) << "platform " << i;
    for (float eye : {seam - 150, seam - 40, seam - 12}) {
      Surface before = topOf(*platforms[i - 1], eye, bend, 0, 5.5f, 0), after = topOf(*platforms[i], eye, bend, 0, 5.5f, 0);
      ASSERT_GT(before.heights.size(), 2u);
      ASSERT_GT(after.heights.size(), 2u);
      auto last = std::prev(before.heights.end()), first = after.heights.begin();
      EXPECT_NEAR(last->first, first->first, 1e-3f);
      EXPECT_NEAR(last->second, first->second, 1e-4f) << "a step at the seam at z " << seam;
      // The slope turns at the seam as it turns at the cut just before it, within the platform.
      auto slope = [](auto a, auto b) { return (b->second - a->second) / (b->first - a->first); };
      float turnAtSeam = slope(first, std::next(first)) - slope(std::prev(last), last);
      float turnBefore = slope(std::prev(last), last) - slope(std::prev(last, 2), std::prev(last));
      EXPECT_NEAR(turnAtSeam, turnBefore, 1e-4f) << "a kink at the seam at z " << seam << " seen from " << eye;
    }
  }
}
