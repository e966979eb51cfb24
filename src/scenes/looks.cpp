// The game's look table, built once.
#include "scenes/looks.h"

#include "core/names.h"
#include "scenes/figure_pose.h"
#include "scenes/meshes.h"
#include "scenes/sounds.h"

namespace {
// Assembles the table that ties the names and handles used by the game to what is drawn or played
// for them: meshes by id, poses by clip name, sprites by name with a colour, skies by scene, and
// the sound list. gameLooks() is the way in; its first call runs build(), and later calls return
// the same table.
constexpr Vec3 kSkyTop{0.30f, 0.55f, 0.92f};
constexpr Vec3 kSkyHorizon{0.86f, 0.90f, 0.96f};
constexpr Vec3 kMenuSkyTop{0.16f, 0.18f, 0.42f};
constexpr Vec3 kMenuSkyBottom{0.45f, 0.30f, 0.55f};
constexpr Vec2 kFog{90, 360};

// The list is sized by kCount and filled by handle, so the order of these lines is free. A new
// handle without a line here keeps a default, empty entry.
std::vector<MeshLook> meshLooks() {
  std::vector<MeshLook> looks(meshes::kCount);
  looks[meshes::kBox] = {"box", boxMesh()};
  looks[meshes::kRamp] = {"ramp", rampMesh()};
  looks[meshes::kCoin] = {"coin", coinMesh()};
  looks[meshes::kDiamond] = {"diamond", diamondMesh()};
  // The figure has no geometry of its own: its mesh is empty and its entry refers to kBox.
  looks[meshes::kFigure] = {"figure", {}, true, meshes::kBox};
  return looks;
}

LookTable build() {
  LookTable t;
  t.meshes = meshLooks();
  t.restPose = poseRest;
  // Keys must match the clip names exactly. Two names may share a pose, as both "animKos" and
  // "BaslaTrigger" use poseRun.
  t.poses = {
      {"animKos", poseRun},        {"BaslaTrigger", poseRun},          {"zipla", poseJump},
      {"kaymaAnim", poseRoll},     {"flying", poseFly},                {"deathArka", poseFallBack},
      {"deathOnTaraf", poseFallSideways},
  };
  t.sounds = gameSounds();
  t.sprites = {
      {"panel", Vec4{0.07f, 0.09f, 0.17f, 0.88f}},     {"shade", Vec4{0, 0, 0, 0.45f}},
      {"level", Vec4{0.98f, 0.78f, 0.2f, 1}},          {"chest-open", Vec4{0.72f, 0.45f, 0.18f, 1}},
      {"coin-icon", Vec4{1.0f, 0.80f, 0.15f, 1}},      {"diamond-icon", Vec4{0.35f, 0.85f, 1.0f, 1}},
      {"orb-icon", Vec4{0.55f, 0.75f, 1.0f, 1}},       {"lock", Vec4{1, 1, 1, 1}},
      // Drawn in their images' own colours.
      {"score-icon", Vec4{1, 1, 1, 1}},                {"level-empty", Vec4{1, 1, 1, 1}},
      {"bar-back", Vec4{1, 1, 1, 1}},                  {"bar-fill", Vec4{1, 1, 1, 1}},
      {"shield-mark", Vec4{1, 1, 1, 1}},               {"shield-burst", Vec4{1, 1, 1, 1}},
      {"chest-part", Vec4{1, 1, 1, 1}},                {"chest-glow", Vec4{1, 1, 1, 1}},
      {"refusal-plate", Vec4{1, 1, 1, 1}},
  };
  t.skies = {
      {scenes::kMenu, kMenuSkyTop, kMenuSkyBottom, kFog},
      {scenes::kCharacters, kMenuSkyTop, kMenuSkyBottom, kFog},
      {scenes::kRun, kSkyTop, kSkyHorizon, kFog},
  };
  return t;
}
}  // namespace

// The table is a function-local static, so the returned reference stays valid until the program's
// static objects are destroyed.
const LookTable& gameLooks() {
  static const LookTable table = build();
  return table;
}
