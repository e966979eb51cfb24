// The game's look table, built once.
#include "assets/game_looks.h"

#include <string>

#include "assets/figure_pose.h"
#include "assets/icons.h"
#include "assets/meshes.h"
#include "assets/sound_recipes.h"
#include "assets/world_meshes.h"
#include "core/names.h"

namespace {
// Ties names and mesh handles to the meshes, poses, sounds, sprites and skies that the front end
// draws and plays. The way in is gameLooks(), whose first call runs build(); that takes the
// geometry from meshLooks(), the sounds and icons from their own modules, and writes the remaining
// entries in place. From then on the table is const and callers share the one copy, so a look is
// changed in build() or meshLooks(), not while the game runs.
constexpr Vec3 kSkyTop{0.30f, 0.55f, 0.92f};
constexpr Vec3 kSkyHorizon{0.86f, 0.90f, 0.96f};
// Despite the name, this pair colours the characters scene; the menu scene takes kSkyTop and
// kSkyHorizon, as the run does.
constexpr Vec3 kMenuSkyTop{0.16f, 0.18f, 0.42f};
constexpr Vec3 kMenuSkyBottom{0.45f, 0.30f, 0.55f};
constexpr Vec2 kFog{90, 360};

std::vector<MeshLook> meshLooks() {
  // Sized to kCount first, so that a handle is the index of its look. The assignments may then
  // stand in any order, but a handle without one keeps a default look.
  std::vector<MeshLook> looks(meshes::kCount);
  looks[meshes::kBox] = {"box", boxMesh()};
  looks[meshes::kRamp] = {"ramp", rampMesh()};
  looks[meshes::kCoin] = {"coin", coinMesh(), false, 0, coinMesh(6)};
  looks[meshes::kDiamond] = {"diamond", diamondMesh()};
  // The figure has no mesh of its own: its poses give a list of boxes, so it names kBox as the
  // mesh to draw them with.
  looks[meshes::kFigure] = {"figure", {}, true, meshes::kBox};
  using namespace world;
  // Track, ground and skyline take the same length, so they cover the same stretch of a platform.
  const float length = kPlatformLength;
  const Detail far = Detail::Far;
  looks[meshes::kTrack] = {"track", trackBed(length), false, 0, trackBed(length, far)};
  looks[meshes::kGround] = {"ground", groundStrip(length, 110), false, 0, groundStrip(length, 110, far)};
  for (int kit = 0; kit < kBuildingKits; ++kit) {
    auto seed = 11 + static_cast<uint32_t>(kit);
    // The kit is added to the handle, so kit 2 lands on kBuilding2 with seed 13. This needs the
    // building handles to stay consecutive, with one for each kit; a kit too many would write into
    // kSkyline's place. Near and far versions get the same seed.
    looks[meshes::kBuilding0 + kit] = {"building " + std::to_string(kit), building(kit, seed), false, 0, building(kit, seed, far)};
  }
  looks[meshes::kSkyline] = {"skyline", skyline(length, 5), false, 0, skyline(length, 5, far)};
  looks[meshes::kLamp] = {"lamp", streetLamp(), false, 0, streetLamp(far)};
  looks[meshes::kFence] = {"fence", fence(20), false, 0, fence(20, far)};
  looks[meshes::kSignal] = {"signal", signalPost()};
  looks[meshes::kRedTrain] = {"red train", train(Livery::Red), false, 0, train(Livery::Red, far)};
  looks[meshes::kGreenTrain] = {"green train", train(Livery::Green), false, 0, train(Livery::Green, far)};
  looks[meshes::kSlantTrain] = {"slant train", slantTrain(), false, 0, slantTrain(far)};
  looks[meshes::kSmallBarricade] = {"small barricade", smallBarricade()};
  looks[meshes::kLargeBarricade] = {"large barricade", largeBarricade()};
  looks[meshes::kMagnet] = {"magnet", horseshoeMagnet()};
  looks[meshes::kJetpack] = {"jetpack", jetpack()};
  looks[meshes::kFlame] = {"flame", flame()};
  looks[meshes::kShield] = {"shield", shieldBubble()};
  looks[meshes::kShard] = {"shard", shard()};
  looks[meshes::kShadow] = {"shadow", blobShadow()};
  looks[meshes::kSparkle] = {"sparkle", sparkle()};
  looks[meshes::kStreak] = {"streak", streak()};
  looks[meshes::kStage] = {"stage", stage()};
  return looks;
}

LookTable build() {
  LookTable t;
  t.meshes = meshLooks();
  t.restPose = poseRest;
  t.poses = {
      {"animKos", poseRun},        {"BaslaTrigger", poseRun},          {"zipla", poseJump},
      {"kaymaAnim", poseRoll},     {"flying", poseFly},                {"deathArka", poseFallBack},
      {"deathOnTaraf", poseFallSideways},
  };
  // These entries hold functions that make the samples when called, so no audio is computed while
  // the table is built.
  t.sounds = soundLooks();
  using S = SpriteShape;
  // An entry that gives no shape, such as "shade", keeps SpriteLook's default.
  t.sprites = {
      {"panel", Vec4{0.07f, 0.09f, 0.17f, 1}, S::Rounded},       {"shade", Vec4{0.02f, 0.02f, 0.06f, 0.62f}},
      {"panel-edge", Vec4{0.55f, 0.62f, 1.0f, 0.35f}, S::Rounded}, {"panel-band", Vec4{0.12f, 0.15f, 0.3f, 1}, S::Rounded},
      {"level", Vec4{0.98f, 0.78f, 0.2f, 1}, S::Round},
      {"coin-icon", Vec4{1.0f, 0.80f, 0.15f, 1}, S::Coin},       {"diamond-icon", Vec4{0.35f, 0.85f, 1.0f, 1}, S::Diamond},
      {"orb-icon", Vec4{0.55f, 0.75f, 1.0f, 1}, S::Round},       {"lock", Vec4{1, 1, 1, 1}, S::Rounded},
      // Drawn in their images' own colours.
      {"score-icon", Vec4{1, 1, 1, 1}, S::Star},                 {"level-empty", Vec4{1, 1, 1, 1}, S::Round},
      {"icon-leaderboard", Vec4{1, 1, 1, 1}, S::Star},
      {"bar-back", Vec4{1, 1, 1, 1}, S::Rounded},                {"bar-fill", Vec4{1, 1, 1, 1}, S::Rounded},
      {"shield-mark", Vec4{1, 1, 1, 1}, S::Round},               {"shield-burst", Vec4{1, 1, 1, 1}, S::Soft},
      {"chest-glow", Vec4{1, 1, 1, 1}, S::Soft},
      {"refusal-plate", Vec4{1, 1, 1, 1}, S::Rounded},          {"badge", Vec4{0.86f, 0.16f, 0.22f, 1}, S::Rounded},
      {"counter-strip", Vec4{0.05f, 0.06f, 0.14f, 0.9f}, S::Rounded},
      {"chest", Vec4{1, 1, 1, 1}, S::Chest},
      // Under the run's words: dark enough that white on it reads on the brightest sky.
      {"hud-backing", Vec4{0.03f, 0.04f, 0.1f, 0.78f}, S::Rounded},
  };
  // Must follow the assignment above, which would replace the icons if it came later. Moving out
  // of the list is fine because it is a temporary that ends with the loop.
  for (SpriteLook& icon : iconLooks()) t.sprites.push_back(std::move(icon));
  t.skies = {
      {scenes::kMenu, kSkyTop, kSkyHorizon, kFog, "menu_music"},  // the run's street behind the menu
      {scenes::kCharacters, kMenuSkyTop, kMenuSkyBottom, kFog, "menu_music"},
      {scenes::kRun, kSkyTop, kSkyHorizon, kFog, ""},  // the run plays its own music
  };
  t.pressClip = "tap";
  return t;
}
}  // namespace

const LookTable& gameLooks() {
  // Built on the first call, and once even if threads race to it; the reference stays good until
  // the program exits.
  static const LookTable table = build();
  return table;
}
