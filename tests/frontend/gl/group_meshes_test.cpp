// The still scenery drawn as one mesh per group: the same triangles the renderers draw one by one,
// close by as they are and far down the track as their looks' far meshes, built again only when
// which of them show changes, and of it nothing past the fog or wholly behind the camera is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

#include "assets/game_looks.h"
#include "assets/world_meshes.h"
#include "frontend/gl/frame_builder.h"
#include "game_fixture.h"
#include "platform/camera.h"
#include "platform/renderer.h"

namespace {
// A triangle in the world as the vertex shader receives it, before the bend: its corners in their
// winding, and the colour each takes from its paint and its instance.
struct Triangle {
  std::array<Vec3, 3> corners;
  std::array<Vec3, 3> colours;
  Vec3 middle() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
};

Vec3 colourOf(Vec4 paint, Vec4 instance) { return Vec3(paint) * glm::mix(Vec3(1), Vec3(instance), paint.a); }

void addTriangles(const Mat4& model, Vec4 colour, const std::vector<MeshVertex>& vertices, const uint32_t* indices, size_t count,
                  std::vector<Triangle>& out) {
  for (size_t i = 0; i + 2 < count; i += 3) {
    Triangle t;
    for (size_t k = 0; k < 3; ++k) {
      const MeshVertex& v = vertices[indices[i + k]];
      t.corners[k] = Vec3(model * Vec4(v.position, 1));
      t.colours[k] = colourOf(v.paint, colour);
    }
    out.push_back(t);
  }
}

// What the groups draw this frame.
std::vector<Triangle> grouped(const FrameBuilder& b) {
  std::vector<Triangle> out;
  for (const GroupDraw& d : b.groups()) {
    addTriangles(d.model, Vec4{1, 1, 1, 1}, d.mesh->vertices, d.mesh->indices.data() + d.firstIndex, d.indexCount, out);
  }
  return out;
}

// What the instances of the given meshes draw this frame, all as seen close by or all from afar.
std::vector<Triangle> instanced(const FrameBuilder& b, const LookTable& looks, const std::vector<MeshId>& meshes, bool far = false) {
  std::vector<Triangle> out;
  for (MeshId m : meshes) {
    const MeshLook& look = looks.meshes[static_cast<size_t>(m)];
    const MeshData& data = far && !look.far.indices.empty() ? look.far : look.data;
    std::vector<uint32_t> indices(data.indices.begin(), data.indices.end());
    for (bool from : {false, true}) {
      for (const Instance& i : b.instances(m, from)) addTriangles(i.model, i.color, data.vertices, indices.data(), indices.size(), out);
    }
  }
  return out;
}

bool same(const Triangle& a, const Triangle& b, int turn) {
  for (int k = 0; k < 3; ++k) {
    int j = (k + turn) % 3;
    if (glm::distance(a.corners[static_cast<size_t>(k)], b.corners[static_cast<size_t>(j)]) > 2e-3f) return false;
    if (glm::distance(a.colours[static_cast<size_t>(k)], b.colours[static_cast<size_t>(j)]) > 1e-4f) return false;
  }
  return true;
}

// How many of `expected` have no match in `drawn` (the same corners in the same winding, the same
// colours); each drawn triangle matches once.
size_t unmatched(std::vector<Triangle> expected, std::vector<Triangle> drawn) {
  auto byX = [](const Triangle& a, const Triangle& b) { return a.middle().x < b.middle().x; };
  std::sort(drawn.begin(), drawn.end(), byX);
  std::vector<bool> used(drawn.size(), false);
  size_t missing = 0;
  for (const Triangle& e : expected) {
    float x = e.middle().x;
    auto from = std::lower_bound(drawn.begin(), drawn.end(), x - 0.01f, [](const Triangle& t, float v) { return t.middle().x < v; });
    bool found = false;
    for (auto it = from; it != drawn.end() && it->middle().x <= x + 0.01f && !found; ++it) {
      size_t i = static_cast<size_t>(it - drawn.begin());
      for (int turn = 0; turn < 3 && !found; ++turn) found = !used[i] && same(e, *it, turn);
      if (found) used[i] = true;
    }
    missing += found ? 0 : 1;
  }
  return missing;
}

struct GroupMeshes : GameFixture {
  // The run with its four platforms laid, seen from where the run starts.
  void laid() {
    open("Game Play");
    frames(30);
    builder.build(rt, 1280, 720, PointerState{});
  }
  std::vector<MeshRenderer*> stillRenderers() {
    std::vector<MeshRenderer*> still;
    for (MeshRenderer* r : rt.meshRenderers()) {
      if (r->group) still.push_back(r);
    }
    return still;
  }
  FrameBuilder builder{gameLooks()};
};
}  // namespace

TEST_F(GroupMeshes, AStretchIsDrawnAsTheTrianglesItsRenderersDrawOneByOne) {
  laid();
  std::vector<Triangle> drawn = grouped(builder);
  ASSERT_EQ(builder.groupMeshes().size(), 4u) << "one mesh for each platform";
  std::vector<MeshId> kinds;
  std::vector<MeshRenderer*> still = stillRenderers();
  for (MeshRenderer* r : still) {
    if (std::find(kinds.begin(), kinds.end(), r->mesh) == kinds.end()) kinds.push_back(r->mesh);
  }
  // The same frame with no groups: every still renderer drawn as an instance of its own.
  std::vector<MeshGroup*> groups;
  for (MeshRenderer* r : still) groups.push_back(std::exchange(r->group, nullptr));
  builder.build(rt, 1280, 720, PointerState{});
  std::vector<Triangle> oneByOne = instanced(builder, gameLooks(), kinds), fromAfar = instanced(builder, gameLooks(), kinds, true);
  for (size_t i = 0; i < still.size(); ++i) still[i]->group = groups[i];

  ASSERT_GT(drawn.size(), 10000u);
  // The one-by-one path leaves out objects whose origin is past the fog, the groups their slices
  // past it or wholly behind the camera: in between, both draw the same, close by as the looks are
  // and, a slice's length past where far detail begins, as their far meshes.
  float eye = builder.view().eye.z, farFrom = eye + FrameBuilder::kFarDetail + FrameBuilder::kSliceLength;
  const struct {
    const char* where;
    const std::vector<Triangle>& expected;
    float from, to;
  } stretches[] = {{"close by", oneByOne, eye + 5, eye + FrameBuilder::kFarDetail}, {"far down the track", fromAfar, farFrom, eye + 200}};
  for (const auto& s : stretches) {
    std::vector<Triangle> expected, inStretch;
    auto within = [&](const Triangle& t) { return t.middle().z > s.from && t.middle().z < s.to; };
    std::copy_if(s.expected.begin(), s.expected.end(), std::back_inserter(expected), within);
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(inStretch), within);
    ASSERT_GT(expected.size(), 1000u) << s.where;
    EXPECT_EQ(unmatched(expected, inStretch), 0u) << s.where << ", every triangle is drawn";
    EXPECT_EQ(expected.size(), inStretch.size()) << s.where << ", and no other";
  }
}

// Far down the track the still scenery keeps its shapes in fewer triangles: the sleepers become a
// shade of the lane, a row of front windows a band, round things lose sides, long pieces are cut
// less often for the bend.
TEST(FarDetail, ScenerySeenFromAfarSendsAtMostHalfItsTriangles) {
  size_t near = 0, far = 0;
  for (const MeshLook& look : gameLooks().meshes) {
    if (look.far.indices.empty()) continue;
    EXPECT_LT(look.far.indices.size(), look.data.indices.size()) << look.name;
    near += look.data.indices.size();
    far += look.far.indices.size();
  }
  EXPECT_LE(far * 2, near) << "over the scenery's looks that have a far mesh";
  size_t buildingsNear = 0, buildingsFar = 0;
  for (int kit = 0; kit < world::kBuildingKits; ++kit) {
    const MeshLook& building = gameLooks().meshes[meshes::kBuilding0 + kit];
    buildingsNear += building.data.indices.size();
    buildingsFar += building.far.indices.size();
  }
  EXPECT_LE(buildingsFar * 5, buildingsNear * 3) << "the buildings from afar: their front windows in bands, fewer slices and sides";
  const MeshLook& track = gameLooks().meshes[meshes::kTrack];
  EXPECT_LE(track.far.indices.size() * 4, track.data.indices.size()) << "the track from afar: no sleepers, the rails' tops";
}

TEST_F(GroupMeshes, NothingPastTheFogNorWhollyBehindTheCameraIsSent) {
  laid();
  press("tapToStart");
  frames(150);
  builder.build(rt, 1280, 720, PointerState{});
  const SceneView& view = builder.view();
  Vec3 forward = rt.mainCamera()->transform().rotation() * Vec3{0, 0, 1};
  size_t sent = 0, all = 0;
  int pastTheFog = 0, behind = 0;
  for (const auto& mesh : builder.groupMeshes()) {
    // Platforms are neither turned nor scaled: a group's frame is where its object stands.
    std::vector<MeshRenderer*> still = stillRenderers();
    auto member = std::find_if(still.begin(), still.end(), [&](MeshRenderer* r) { return r->group->serial() == mesh->serial; });
    ASSERT_NE(member, still.end());
    Mat4 model = glm::translate(Mat4(1), (*member)->group->transform().position());
    for (const MeshSlice& slice : mesh->slices) {
      // Each stretch is drawn once: as seen close by until its cell begins kFarDetail ahead.
      float cellBegins = model[3].z + mesh->cellsFrom + FrameBuilder::kSliceLength * static_cast<float>(slice.cell);
      bool wanted = slice.far == (cellBegins - view.eye.z >= FrameBuilder::kFarDetail);
      if (!slice.far) all += slice.indexCount / 3;
      float nearest = 1e30f;
      bool wholeBehind = true;
      for (int c = 0; c < 8; ++c) {
        Vec3 corner{c & 1 ? slice.high.x : slice.low.x, c & 2 ? slice.high.y : slice.low.y, c & 4 ? slice.high.z : slice.low.z};
        Vec3 w(model * Vec4(corner, 1));
        nearest = std::min(nearest, w.z);
        wholeBehind = wholeBehind && w.z <= view.eye.z && glm::dot(w - view.eye, forward) < 0.3f;
      }
      bool drawn = std::any_of(builder.groups().begin(), builder.groups().end(), [&](const GroupDraw& d) {
        return d.mesh == mesh.get() && slice.firstIndex >= d.firstIndex && slice.firstIndex < d.firstIndex + d.indexCount;
      });
      if (drawn) {
        sent += slice.indexCount / 3;
        EXPECT_TRUE(wanted) << "a slice was sent at the wrong detail for its distance";
        EXPECT_LE(nearest - view.eye.z, view.fogRange.y) << "a slice past the fog's end was sent";
        EXPECT_FALSE(wholeBehind) << "a slice wholly behind the camera was sent";
      } else if (wanted) {
        pastTheFog += nearest - view.eye.z > view.fogRange.y;
        behind += wholeBehind;
        EXPECT_TRUE(nearest - view.eye.z > view.fogRange.y || wholeBehind) << "a slice in view was left out";
      }
    }
  }
  EXPECT_GT(pastTheFog, 0) << "the chain reaches past the fog";
  EXPECT_GT(behind, 0) << "and behind the camera";
  EXPECT_LT(sent, all * 3 / 4);
  // Of what moves, each object is drawn with its far mesh once it stands kFarDetail ahead.
  int fromAfar = 0;
  for (MeshId m = 0; m < meshes::kCount; ++m) {
    const MeshLook& look = gameLooks().meshes[m];
    for (bool far : {false, true}) {
      for (const Instance& i : builder.instances(m, far)) {
        float ahead = i.model[3].z - view.eye.z;
        EXPECT_LE(ahead, view.fogRange.y) << look.name;
        if (!look.far.indices.empty()) {
          EXPECT_EQ(far, ahead >= FrameBuilder::kFarDetail) << look.name << " " << ahead << " ahead";
        }
        fromAfar += far;
      }
    }
  }
  EXPECT_GT(fromAfar, 0) << "coins and trains far down the track";
}

// A group's mesh is built once, drawn where its object stands, built again when one of its
// renderers hides or shows, and let go with the group.
TEST(GroupMesh, IsBuiltAgainOnlyWhenWhichRenderersShowChanges) {
  MemoryStore store;
  Runtime rt(store, 1);
  rt.log().setEcho(false);
  rt.create("Main Camera").add<Camera>().main = true;
  GameObject& stretch = rt.create("stretch");
  stretch.transform().setLocalPosition({0, 0, 10});
  MeshGroup& group = stretch.add<MeshGroup>();
  std::vector<MeshRenderer*> boxes;
  for (float x : {-2.0f, 2.0f}) {
    GameObject& o = rt.create("box", &stretch);
    o.transform().setLocalPosition({x, 0, 0});
    boxes.push_back(&o.add<MeshRenderer>(meshes::kBox, Vec3{1, 1, 1}, Vec4{1, 0, 0, 1}));
    boxes.back()->group = &group;
  }
  FrameBuilder builder(gameLooks());
  // The mesh's version and its triangles as seen close by.
  auto frame = [&] {
    rt.step(1.0 / 60);
    builder.build(rt, 1280, 720, PointerState{});
    if (builder.groupMeshes().empty()) return std::pair{0, size_t{0}};
    const GroupMesh& mesh = *builder.groupMeshes()[0];
    size_t triangles = 0;
    for (const MeshSlice& s : mesh.slices) triangles += s.far ? 0 : s.indexCount / 3;
    return std::pair{mesh.version, triangles};
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    int version;
    size_t triangles;
  };
  const Step steps[] = {
      {"built on first sight", [] {}, 1, 24},
      {"and not again", [] {}, 1, 24},
      {"a box hides", [&] { boxes[0]->visible = false; }, 2, 12},
      {"and shows again", [&] { boxes[0]->visible = true; }, 3, 24},
      {"the stretch moves", [&] { stretch.transform().setLocalPosition({0, 0, 30}); }, 3, 24},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(frame(), std::pair(s.version, s.triangles)) << s.what;
  }
  ASSERT_EQ(builder.groups().size(), 1u);
  EXPECT_FLOAT_EQ(builder.groups()[0].model[3].z, 30) << "drawn where the stretch stands";
  EXPECT_TRUE(builder.instances(meshes::kBox).empty()) << "its boxes are not drawn one by one";
  rt.destroy(stretch);
  EXPECT_EQ(frame().first, 0) << "a group gone is let go";
}
