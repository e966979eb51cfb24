// Track templates: looks, colliders and tags.
#include "scenes/track_templates.h"

#include <algorithm>

#include "assets/game_looks.h"
#include "assets/mesh_kit.h"
#include "core/names.h"
#include "platform/physics.h"
#include "platform/portable_math.h"
#include "platform/renderer.h"
#include "platform/world.h"
#include "track/BlockScript.h"
#include "track/CoinScript.h"
#include "track/GenerateCoinsInBlock.h"
#include "track/MagnetObject.h"
#include "track/TranslationScript.h"
#include "track/recycling.h"
#include "track/scenery.h"

namespace track {
namespace {
constexpr Vec4 kPainted{1, 1, 1, 1};  // models that carry all their colours
constexpr Vec4 kRail{0.62f, 0.62f, 0.66f, 1};
constexpr Vec4 kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Vec4 kGround{0.42f, 0.60f, 0.32f, 1};
constexpr Vec4 kSkyline{0.60f, 0.67f, 0.80f, 1};
constexpr Vec4 kShadow{0, 0, 0, 0.32f};
constexpr Vec3 kModel{1, 1, 1};  // models are built at their objects' own scale
constexpr int kGlowPattern = 3;  // lit from within: coins, pickups and shadows read from afar

constexpr float kSideVolumeOffset = 1.3f;  // inside the train's side faces, outside its deadly volume
constexpr float kDeadlyWidth = 2.0f;

MeshRenderer& look(World& world, GameObject& o, MeshId mesh, Vec3 size, Vec4 color, Vec3 offset) {
  MeshRenderer& r = o.add<MeshRenderer>(mesh, size, color, offset);
  r.sharedMaterial = &world.material("World");
  return r;
}

// A soft dark patch on the ground under an obstacle, a little towards the sun's far side. It
// reaches no further back than the obstacle's colliders, where its recycling check stands.
void addShadow(World& world, GameObject& o, Vec3 size, Vec3 centre) {
  GameObject& s = world.create("Shadow", &o);
  look(world, s, meshes::kShadow, size, kShadow, centre + Vec3{-0.15f, 0.03f, 0}).pattern = kGlowPattern;
}

// The far end of an object along z, its children's boxes and looks included: the end the runner
// passes last. Templates are built at the origin, unturned and unscaled.
float rearOf(const GameObject& o, float parentZ = 0) {
  float z = parentZ + o.transform().localPosition().z;
  float rear = z;
  for (const auto& c : o.components()) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(c.get())) rear = std::max(rear, z + box->center.z + box->size.z / 2);
    if (const auto* r = dynamic_cast<const MeshRenderer*>(c.get())) rear = std::max(rear, z + r->offset.z + r->size.z / 2);
  }
  for (const GameObject* child : o.children()) rear = std::max(rear, rearOf(*child, z));
  return rear;
}

// The check sits at the rear, so a copy goes back to its pool only once all of it is behind the
// camera; added last, when the template is complete.
void addRecycling(World& world, GameObject& root) {
  float rear = rearOf(root);
  GameObject& check = world.create("DestroyObstacle", &root);
  check.transform().setLocalPosition(Vec3{0, 0, rear});
  check.add<DestroyObstacle>();
}

void addSideVolumes(World& world, GameObject& root, float height) {
  for (float side : {-1.0f, 1.0f}) {
    GameObject& v = world.create("Side Collider", &root);
    v.setTag(tags::kSideCollider);
    v.transform().setLocalPosition(Vec3{side * kSideVolumeOffset, 0, 0});
    v.add<BoxCollider>(Vec3{0.5f, height, kCellLength - 0.6f}, Vec3{0, height / 2, kCellLength / 2}, true);
  }
}

// What a train and the slanted train share after their colliders: the look, the shadow, the side
// volumes and, last, the recycling check.
GameObject& dressTrain(World& world, GameObject& train, const Obstacle& self) {
  look(world, train, self.model, kModel, self.color, Vec3{0, 0, 0});
  addShadow(world, train, Vec3{kTrainWidth + 0.9f, 1, kCellLength}, Vec3{0, 0, kCellLength / 2});
  addSideVolumes(world, train, kTrainHeight - 0.2f);
  addRecycling(world, train);
  return train;
}

// A pickup floats at the runner's chest height, spinning.
GameObject& makePickup(World& world, const PowerUp& powerUp) {
  GameObject& p = world.create(powerUp.objectName);
  p.setTag(powerUp.tag);
  Vec3 centre{0, 1.2f - powerUp.drop, 0};
  p.add<BoxCollider>(Vec3{1.4f, 1.6f, 1.4f}, centre, true);
  look(world, p, powerUp.model, Vec3{powerUp.size}, powerUp.color, centre).pattern = kGlowPattern;
  RotationScript& spin = p.add<RotationScript>();
  spin.rotate = true;
  spin.speed = 3;
  world.create("DestroyPowerUp", &p).add<DestroyPowerUp>();
  if (powerUp.addParts) powerUp.addParts(p);
  return p;
}

struct Kit {
  MeshId mesh;
  float length;  // along z
  float width;   // along x, from its front to its back
};
constexpr Kit kKits[] = {
    {meshes::kBuilding0, 16, 10}, {meshes::kBuilding1, 14, 9}, {meshes::kBuilding2, 16, 11}, {meshes::kBuilding3, 20, 12}};
constexpr Vec4 kFacades[] = {{0.86f, 0.62f, 0.46f, 1}, {0.62f, 0.70f, 0.82f, 1}, {0.90f, 0.80f, 0.56f, 1},
                             {0.78f, 0.52f, 0.50f, 1}, {0.66f, 0.72f, 0.66f, 1}, {0.92f, 0.88f, 0.80f, 1}};
constexpr float kStreetFront = 13;  // where the buildings' fronts stand, either side of the track

// A row of buildings down one side, each kit, height and colour drawn from the platform's seed;
// the right-hand row is turned to face the track.
void addBuildings(World& world, GameObject& platform, MeshGroup& still, LookRandom& pick, float side) {
  for (float z = pick.range(0, 4); z < kPlatformLength - 10;) {
    const Kit& kit = kKits[pick.below(4)];
    Vec4 facade = kFacades[pick.below(6)] * Vec4{Vec3{pick.range(0.9f, 1.05f)}, 1};
    float length = std::min(kit.length, kPlatformLength - z);
    GameObject& b = world.create("Building", &platform);
    b.transform().setLocalPosition(Vec3{side * (kStreetFront + kit.width / 2), 0, z + length / 2});
    if (side > 0) b.transform().setLocalRotation(portable::angleAxis(3.1415927f, Vec3{0, 1, 0}));
    look(world, b, kit.mesh, Vec3{1, pick.range(0.8f, 1.3f), length / kit.length}, facade, Vec3{0, 0, 0}).group = &still;
    z += length + pick.range(1, 4);
  }
}

// Lamps on the pavements, a fence along each side of the bed, two signals by the track.
void addStreet(World& world, GameObject& platform, MeshGroup& still) {
  for (float side : {-1.0f, 1.0f}) {
    for (float z = 10; z < kPlatformLength; z += 20) {
      GameObject& lamp = world.create("Lamp", &platform);
      lamp.transform().setLocalPosition(Vec3{side * 8, 0, z});
      if (side < 0) lamp.transform().setLocalRotation(portable::angleAxis(3.1415927f, Vec3{0, 1, 0}));
      look(world, lamp, meshes::kLamp, kModel, kPainted, Vec3{0, 0, 0}).group = &still;
    }
    for (float z = 0; z < kPlatformLength; z += 20) {
      GameObject& fence = world.create("Fence", &platform);
      fence.transform().setLocalPosition(Vec3{side * 6.45f, 0, z});
      look(world, fence, meshes::kFence, kModel, kPainted, Vec3{0, 0, 0}).group = &still;
    }
    GameObject& signal = world.create("Signal", &platform);
    signal.transform().setLocalPosition(Vec3{side * 5.9f, 0, side < 0 ? 40.0f : 120.0f});
    look(world, signal, meshes::kSignal, kModel, kPainted, Vec3{0, 0, 0}).group = &still;
  }
}

// The scenery that stands still on the platform is drawn as one mesh of the platform's group; the
// fan and the swinging sign move.
void addScenery(World& world, GameObject& platform, MeshGroup& still, uint32_t seed) {
  GameObject& ground = world.create("Ground", &platform);
  look(world, ground, meshes::kGround, kModel, kGround, Vec3{0, 0, 0}).group = &still;
  GameObject& skyline = world.create("Skyline", &platform);
  look(world, skyline, meshes::kSkyline, kModel, kSkyline, Vec3{0, 0, 0}).group = &still;
  LookRandom pick(seed);
  for (float side : {-1.0f, 1.0f}) addBuildings(world, platform, still, pick, side);
  addStreet(world, platform, still);
  GameObject& fan = world.create("Fan", &platform);
  fan.transform().setLocalPosition(Vec3{-10, 12, 90});
  look(world, fan, meshes::kBox, Vec3{0.4f, 6, 0.4f}, kRail, Vec3{0, 0, 0});
  RotationScript& spin = fan.add<RotationScript>();
  spin.rotate = true;
  spin.speed = 4;
  GameObject& sign = world.create("Sign", &platform);
  sign.transform().setLocalPosition(Vec3{10, 7, 130});
  look(world, sign, meshes::kBox, Vec3{4, 2, 0.3f}, kGold, Vec3{0, 0, 0});
  TranslationScript& swing = sign.add<TranslationScript>();
  swing.translate = true;
  swing.angle = 90;
}

}  // namespace

GameObject& makePlatform(World& world, uint32_t seed) {
  GameObject& p = world.create("Platform");
  p.add<BoxCollider>(Vec3{kPlatformWidth, 1, kPlatformLength}, Vec3{0, -0.5f, kPlatformLength / 2}, false);
  MeshGroup& still = p.add<MeshGroup>();
  look(world, p, meshes::kTrack, kModel, kPainted, Vec3{0, 0, 0}).group = &still;
  world.create("Spwan Point", &p).transform().setLocalPosition(Vec3{0, 0, kPlatformLength});
  GameObject& destroyPoint = world.create("DestroyPoint", &p);
  destroyPoint.transform().setLocalPosition(Vec3{0, 0, kPlatformLength});
  destroyPoint.add<DestroyPointOnPlatform>();
  addScenery(world, p, still, seed);
  return p;
}

GameObject& makeStreet(World& world, uint32_t seed) {
  GameObject& p = world.create("Street");
  MeshGroup& still = p.add<MeshGroup>();
  look(world, p, meshes::kTrack, kModel, kPainted, Vec3{0, 0, 0}).group = &still;
  addScenery(world, p, still, seed);
  // Its sign swings one way, drawing nothing from the game's random numbers: the runs after the
  // menu meet the track they would have met without it.
  for (GameObject* part : p.children()) {
    if (auto* swing = part->get<TranslationScript>()) swing->randomDirection = false;
  }
  return p;
}

Template platformTemplate() {
  return [built = 0u](World& world) mutable -> GameObject& { return makePlatform(world, ++built); };
}

GameObject& makeTrain(World& world, const Obstacle& self) {
  GameObject& train = world.create(self.name);
  train.setTag(self.tag);
  // The roof is walkable; the deadly volume stops just below it and reaches a little in front.
  train.add<BoxCollider>(Vec3{kTrainWidth, kTrainHeight, kCellLength}, Vec3{0, kTrainHeight / 2, kCellLength / 2}, false).layer =
      kTrainRoofLayer;
  train.add<BoxCollider>(Vec3{kDeadlyWidth, kTrainHeight - 0.2f, kCellLength + 0.3f},
                         Vec3{0, (kTrainHeight - 0.2f) / 2, kCellLength / 2 - 0.15f}, true);
  return dressTrain(world, train, self);
}

GameObject& makeSlantTrain(World& world, const Obstacle& self) {
  GameObject& train = world.create(self.name);
  BoxCollider& ramp =
      train.add<BoxCollider>(Vec3{kTrainWidth, kTrainHeight, kCellLength}, Vec3{0, kTrainHeight / 2, kCellLength / 2}, false);
  ramp.ramp = true;
  return dressTrain(world, train, self);
}

// Its deadly box as high as its row says, from the ground: a rolling runner passes under a high
// one's bar where its contact rule lets it.
GameObject& makeBarricade(World& world, const Obstacle& self) {
  GameObject& b = world.create(self.name);
  b.setTag(self.tag);
  b.add<BoxCollider>(Vec3{2.4f, self.height, 0.5f}, Vec3{0, self.height / 2, 0.25f}, true);
  look(world, b, self.model, kModel, self.color, Vec3{0, 0, 0});
  addShadow(world, b, Vec3{self.shadowWidth, 1, 1}, Vec3{0, 0, 0});
  addRecycling(world, b);
  return b;
}

Template obstacleTemplate(const Obstacle& obstacle) {
  return [&obstacle](World& world) -> GameObject& { return obstacle.make(world, obstacle); };
}

Template coinTemplate(GameObject& magnetField) {
  return [&magnetField](World& world) -> GameObject& {
    GameObject& coin = world.create("Coin");
    coin.setTag(tags::kCoin);
    coin.add<BoxCollider>(Vec3{1.2f, 1.2f, 1.2f}, Vec3{0, 1, 0}, true);
    // Only the look spins: the recycling check beside it keeps its place at the coin's rear.
    GameObject& spinning = world.create("CoinLook", &coin);
    look(world, spinning, meshes::kCoin, Vec3{0.9f, 0.9f, 0.15f}, kGold, Vec3{0, 1, 0}).pattern = kGlowPattern;
    spinning.add<CoinScript>();
    coin.add<MagnetObject>().magnetObject = magnetField;
    addRecycling(world, coin);
    return coin;
  };
}

Template pickupTemplate(const PowerUp& powerUp) {
  return [&powerUp](World& world) -> GameObject& { return makePickup(world, powerUp); };
}

Template blockTemplate(const BlockDefinition& block) {
  return [&block](World& world) -> GameObject& {
    GameObject& o = world.create("Block " + block.name);
    BlockScript& layout = o.add<BlockScript>();
    layout.leftLaneItem = &block.lanes[0];
    layout.centerLaneItem = &block.lanes[1];
    layout.rightLaneItem = &block.lanes[2];
    o.add<GenerateCoinsInBlock>();
    return o;
  };
}
}  // namespace track
