// Low-poly geometry and its weld.
#include "assets/mesh_kit.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {
// Gathers shapes as a plain list of triangle corners and then welds that list into an indexed
// mesh. Boxes, wedges, cylinders, cones and spheres all break down into triangle(), which takes
// the face's normal from the order of its corners, so corners must run counter-clockwise as seen
// from outside. Normals belong to faces, which gives round shapes a faceted look. Shapes can be
// added in any order before weld(), which leaves the list as it was.
constexpr float kTwoPi = 6.2831853f;

// Any unit vector that is not parallel to `axis`.
Vec3 across(Vec3 axis) { return std::abs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}; }

// Calls `side` with the two rim offsets of each side of a circle of `radius` about the axis.
template <class Side>
void aroundAxis(Vec3 from, Vec3 to, float radius, int sides, Side side) {
  // The two ends must differ: an axis of zero length has no direction, and normalize would yield
  // NaN.
  Vec3 axis = glm::normalize(to - from);
  // u, w and the axis form a right-handed frame, so the rim runs counter-clockwise about the axis.
  // The callers' corner orders rely on this to face outward.
  Vec3 u = glm::normalize(glm::cross(axis, across(axis))), w = glm::cross(axis, u);
  for (int i = 0; i < sides; ++i) {
    float a0 = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
    // The next side computes its a0 with this same expression, so neighbours meet at exactly the
    // same corner. With 6 sides, side 0 runs from 0 to 60 degrees.
    float a1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    side(radius * (std::cos(a0) * u + std::sin(a0) * w), radius * (std::cos(a1) * u + std::sin(a1) * w));
  }
}

struct VertexHash {
  size_t operator()(const MeshVertex& v) const {
    // Hashes the raw bits a 32-bit word at a time, which needs MeshVertex to be made of 4-byte
    // fields without padding. It must agree with VertexSame, which also compares bytes: 0.0 and
    // -0.0 therefore count as different vertices.
    const auto* p = reinterpret_cast<const uint32_t*>(&v);
    size_t h = 1469598103u;
    for (size_t i = 0; i < sizeof(MeshVertex) / 4; ++i) h = (h ^ p[i]) * 16777619u;
    return h;
  }
};

struct VertexSame {
  bool operator()(const MeshVertex& a, const MeshVertex& b) const { return std::memcmp(&a, &b, sizeof(MeshVertex)) == 0; }
};
}  // namespace

void MeshKit::triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
  Vec3 n = glm::cross(b - a, c - a);
  float length = glm::length(n);
  // A triangle without area has no normal, so it is dropped before the division. The sphere leans
  // on this at its top pole.
  if (length < 1e-9f) return;
  n /= length;
  for (Vec3 p : {a, b, c}) triangles_.push_back({p, n, paint});
}

void MeshKit::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) {
  // The halves share the diagonal from a to c and get their own normals, so the four corners
  // should lie in one plane and be given in order round the edge.
  triangle(a, b, c, paint);
  triangle(a, c, d, paint);
}

void MeshKit::box(Vec3 centre, Vec3 size, Paint paint, int slices, int faces) {
  Vec3 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
  float step = size.z / static_cast<float>(slices);
  for (int i = 0; i < slices; ++i) {
    // The last slice ends at hi.z itself, not at a rounded sum, so it meets the end face without a
    // crack. A box from z -1.5 to 1.5 in 3 slices is cut at -0.5 and 0.5.
    float z0 = lo.z + step * static_cast<float>(i), z1 = i + 1 == slices ? hi.z : z0 + step;
    if (faces & kTopFace) quad({lo.x, hi.y, z0}, {lo.x, hi.y, z1}, {hi.x, hi.y, z1}, {hi.x, hi.y, z0}, paint);
    if (faces & kBottomFace) quad({lo.x, lo.y, z0}, {hi.x, lo.y, z0}, {hi.x, lo.y, z1}, {lo.x, lo.y, z1}, paint);
    if (faces & kPlusXFace) quad({hi.x, lo.y, z0}, {hi.x, hi.y, z0}, {hi.x, hi.y, z1}, {hi.x, lo.y, z1}, paint);
    if (faces & kMinusXFace) quad({lo.x, lo.y, z0}, {lo.x, lo.y, z1}, {lo.x, hi.y, z1}, {lo.x, hi.y, z0}, paint);
  }
  if (!(faces & kEndFaces)) return;
  quad({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}, paint);
  quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, paint);
}

void MeshKit::turnedBox(Vec3 centre, Vec3 size, float yaw, Paint paint) {
  MeshKit part;
  part.box(Vec3{0, 0, 0}, size, paint);
  Quat turn = glm::angleAxis(yaw, Vec3{0, 1, 0});
  // The box is turned about its own middle and then moved; the other order would swing it round
  // the origin. Normals are turned but not moved.
  for (const MeshVertex& v : part.triangles_) triangles_.push_back({centre + turn * v.position, turn * v.normal, v.paint});
}

void MeshKit::wedge(Vec3 low, Vec3 high, Paint paint) {
  Vec3 a{low.x, low.y, low.z}, b{high.x, low.y, low.z}, c{high.x, low.y, high.z}, d{low.x, low.y, high.z};
  Vec3 c2{high.x, high.y, high.z}, d2{low.x, high.y, high.z};
  quad(a, d2, c2, b, paint);
  quad(d, c, c2, d2, paint);
  quad(a, b, c, d, paint);
  triangle(b, c2, c, paint);
  triangle(a, d, d2, paint);
}

void MeshKit::gable(Vec3 low, Vec3 high, Paint paint) {
  float mid = (low.x + high.x) * 0.5f;
  Vec3 l0{low.x, low.y, low.z}, r0{high.x, low.y, low.z}, t0{mid, high.y, low.z};
  Vec3 l1{low.x, low.y, high.z}, r1{high.x, low.y, high.z}, t1{mid, high.y, high.z};
  // Only the slopes and the two end triangles are made. The underside stays open, so a roof needs
  // something beneath it.
  quad(l0, l1, t1, t0, paint);
  quad(r0, t0, t1, r1, paint);
  triangle(l0, t0, r0, paint);
  triangle(l1, r1, t1, paint);
}

void MeshKit::cylinder(Vec3 from, Vec3 to, float radius, int sides, Paint paint, bool open) {
  aroundAxis(from, to, radius, sides, [&](Vec3 e0, Vec3 e1) {
    quad(from + e0, from + e1, to + e1, to + e0, paint);
    // Leaves the callback for this side only; the loop goes on, so an open cylinder still gets its
    // whole wall.
    if (open) return;
    triangle(from, from + e1, from + e0, paint);
    triangle(to, to + e0, to + e1, paint);
  });
}

void MeshKit::cone(Vec3 base, Vec3 tip, float radius, int sides, Paint paint) {
  aroundAxis(base, tip, radius, sides, [&](Vec3 e0, Vec3 e1) {
    triangle(base + e0, base + e1, tip, paint);
    triangle(base, base + e1, base + e0, paint);
  });
}

void MeshKit::sphere(Vec3 centre, Vec3 radii, int rings, int segments, Paint paint) {
  auto at = [&](int ring, int segment) {
    float polar = 3.1415927f * static_cast<float>(ring) / static_cast<float>(rings);
    float around = kTwoPi * static_cast<float>(segment) / static_cast<float>(segments);
    return centre + radii * Vec3{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
  };
  for (int r = 0; r < rings; ++r) {
    // In ring 0 the first two corners are both the pole, so one half of each quad has no area and
    // triangle() drops it.
    for (int s = 0; s < segments; ++s) quad(at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s), paint);
  }
}

MeshData MeshKit::weld() const {
  MeshData mesh;
  std::unordered_map<MeshVertex, uint16_t, VertexHash, VertexSame> seen;
  mesh.indices.reserve(triangles_.size());
  for (const MeshVertex& v : triangles_) {
    auto found = seen.find(v);
    if (found == seen.end()) {
      // The index is the size before the push below, which is where the vertex will land.
      found = seen.emplace(v, static_cast<uint16_t>(mesh.vertices.size())).first;
      mesh.vertices.push_back(v);
    }
    mesh.indices.push_back(found->second);
  }
  return mesh;
}

float LookRandom::next() {
  // These xorshift steps would never leave a state of zero; the constructor's added constant keeps
  // seed 0 from starting there.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215 / 16777216,
  // still below 1.
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}
