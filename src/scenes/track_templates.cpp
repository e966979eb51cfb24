// Track templates: looks, colliders and tags.
#include "scenes/track_templates.h"

#include <algorithm>

#include "core/names.h"
#include "economy/Elmas.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "scenes/looks.h"
#include "track/BlockScript.h"
#include "track/CoinScript.h"
#include "track/GenerateCoinsInBlock.h"
#include "track/MagnetObject.h"
#include "track/recycling.h"
#include "track/scenery.h"
#include "track/TranslationScript.h"

namespace track {
namespace {
constexpr Vec4 kRed{0.80f, 0.16f, 0.14f, 1};
constexpr Vec4 kGreen{0.16f, 0.62f, 0.26f, 1};
constexpr Vec4 kSlant{0.85f, 0.62f, 0.18f, 1};
constexpr Vec4 kBarrier{0.95f, 0.95f, 0.92f, 1};
constexpr Vec4 kBarrierStripe{0.90f, 0.35f, 0.10f, 1};
constexpr Vec4 kTrack{0.42f, 0.40f, 0.38f, 1};
constexpr Vec4 kRail{0.62f, 0.62f, 0.66f, 1};
constexpr Vec4 kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Vec4 kGround{0.47f, 0.64f, 0.36f, 1};
constexpr int kWindowsPattern = 2;
constexpr int kGlowPattern = 3;  // lit from within: coins and pickups read from afar
constexpr Vec4 kDiamond{0.35f, 0.85f, 1.0f, 1};
constexpr Vec4 kMagnet{0.85f, 0.15f, 0.25f, 1};
constexpr Vec4 kJetpack{0.25f, 0.45f, 0.95f, 1};

constexpr float kSideVolumeOffset = 1.3f;  // inside the train's side faces, outside its deadly volume
constexpr float kDeadlyWidth = 2.0f;

MeshRenderer& look(Runtime& rt, GameObject& o, MeshId mesh, Vec3 size, Vec4 color, Vec3 offset) {
  MeshRenderer& r = o.add<MeshRenderer>(mesh, size, color, offset);
  r.sharedMaterial = &rt.material("World");
  return r;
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
void addRecycling(Runtime& rt, GameObject& root) {
  float rear = rearOf(root);
  GameObject& check = rt.create("DestroyObstacle", &root);
  check.transform().setLocalPosition(Vec3{0, 0, rear});
  check.add<DestroyObstacle>();
}

void addSideVolumes(Runtime& rt, GameObject& root, float height) {
  for (float side : {-1.0f, 1.0f}) {
    GameObject& v = rt.create("Side Collider", &root);
    v.setTag(tags::kSideCollider);
    v.transform().setLocalPosition(Vec3{side * kSideVolumeOffset, 0, 0});
    v.add<BoxCollider>(Vec3{0.5f, height, kCellLength - 0.6f}, Vec3{0, height / 2, kCellLength / 2}, true);
  }
}

GameObject& makeTrain(Runtime& rt, const char* name, Vec4 color, int pattern) {
  GameObject& train = rt.create(name);
  train.setTag(tags::kTrain);
  // The roof is walkable; the deadly volume stops just below it and reaches a little in front.
  train.add<BoxCollider>(Vec3{kTrainWidth, kTrainHeight, kCellLength}, Vec3{0, kTrainHeight / 2, kCellLength / 2}, false).layer =
      kTrainRoofLayer;
  train.add<BoxCollider>(Vec3{kDeadlyWidth, kTrainHeight - 0.2f, kCellLength + 0.3f},
                         Vec3{0, (kTrainHeight - 0.2f) / 2, kCellLength / 2 - 0.15f}, true);
  look(rt, train, meshes::kBox, Vec3{kTrainWidth, kTrainHeight, kCellLength - 0.6f}, color, Vec3{0, kTrainHeight / 2, kCellLength / 2})
      .pattern = pattern;
  addSideVolumes(rt, train, kTrainHeight - 0.2f);
  addRecycling(rt, train);
  return train;
}

// A pickup floats at the runner's chest height; `drop` lowers the template for one that lifts itself.
GameObject& pickup(Runtime& rt, const char* name, const char* tag, MeshId mesh, Vec4 color, float drop = 0) {
  GameObject& p = rt.create(name);
  p.setTag(tag);
  Vec3 centre{0, 1.2f - drop, 0};
  p.add<BoxCollider>(Vec3{1.4f, 1.6f, 1.4f}, centre, true);
  look(rt, p, mesh, Vec3{1.1f, 1.1f, 1.1f}, color, centre).pattern = kGlowPattern;
  RotationScript& spin = p.add<RotationScript>();
  spin.rotate = true;
  spin.speed = 3;
  rt.create("DestroyPowerUp", &p).add<DestroyPowerUp>();
  return p;
}

void addScenery(Runtime& rt, GameObject& platform) {
  GameObject& ground = rt.create("Ground", &platform);
  look(rt, ground, meshes::kBox, Vec3{90, 0.4f, kPlatformLength}, kGround, Vec3{0, -0.45f, kPlatformLength / 2});
  struct Building {
    float x, z, width, height;
    Vec4 color;
  };
  const Building kBuildings[] = {
      {-19, 18, 9, 16, {0.86f, 0.62f, 0.46f, 1}}, {18, 40, 8, 22, {0.62f, 0.70f, 0.82f, 1}},
      {-18, 66, 8, 11, {0.90f, 0.80f, 0.56f, 1}}, {20, 92, 10, 14, {0.78f, 0.52f, 0.50f, 1}},
      {-20, 120, 10, 24, {0.60f, 0.66f, 0.72f, 1}}, {18, 146, 8, 12, {0.92f, 0.72f, 0.50f, 1}},
  };
  for (const Building& k : kBuildings) {
    GameObject& b = rt.create("Building", &platform);
    b.transform().setLocalPosition(Vec3{k.x, 0, k.z});
    look(rt, b, meshes::kBox, Vec3{k.width, k.height, 18}, k.color, Vec3{0, k.height / 2, 0}).pattern = kWindowsPattern;
  }
  GameObject& fan = rt.create("Fan", &platform);
  fan.transform().setLocalPosition(Vec3{-10, 12, 90});
  look(rt, fan, meshes::kBox, Vec3{0.4f, 6, 0.4f}, kRail, Vec3{0, 0, 0});
  RotationScript& spin = fan.add<RotationScript>();
  spin.rotate = true;
  spin.speed = 4;
  GameObject& sign = rt.create("Sign", &platform);
  sign.transform().setLocalPosition(Vec3{10, 7, 130});
  look(rt, sign, meshes::kBox, Vec3{4, 2, 0.3f}, kGold, Vec3{0, 0, 0});
  TranslationScript& swing = sign.add<TranslationScript>();
  swing.translate = true;
  swing.angle = 90;
}
}  // namespace

GameObject& makePlatform(Runtime& rt) {
  GameObject& p = rt.create("Platform");
  p.add<BoxCollider>(Vec3{kPlatformWidth, 1, kPlatformLength}, Vec3{0, -0.5f, kPlatformLength / 2}, false);
  look(rt, p, meshes::kBox, Vec3{kPlatformWidth, 0.2f, kPlatformLength}, kTrack, Vec3{0, -0.1f, kPlatformLength / 2});
  for (float x : {-3.0f, 0.0f, 3.0f}) {
    for (float rail : {-0.7f, 0.7f}) {
      GameObject& r = rt.create("Rail", &p);
      r.transform().setLocalPosition(Vec3{x + rail, 0, 0});
      look(rt, r, meshes::kBox, Vec3{0.15f, 0.12f, kPlatformLength}, kRail, Vec3{0, 0.06f, kPlatformLength / 2});
    }
  }
  rt.create("Spwan Point", &p).transform().setLocalPosition(Vec3{0, 0, kPlatformLength});
  GameObject& destroyPoint = rt.create("DestroyPoint", &p);
  destroyPoint.transform().setLocalPosition(Vec3{0, 0, kPlatformLength});
  destroyPoint.add<DestroyPointOnPlatform>();
  addScenery(rt, p);
  return p;
}

GameObject& makeRedTrain(Runtime& rt) { return makeTrain(rt, "Red Train", kRed, 1); }
GameObject& makeGreenTrain(Runtime& rt) { return makeTrain(rt, "Green Train", kGreen, 2); }

GameObject& makeSlantTrain(Runtime& rt) {
  GameObject& train = rt.create("Slant Train");
  BoxCollider& ramp =
      train.add<BoxCollider>(Vec3{kTrainWidth, kTrainHeight, kCellLength}, Vec3{0, kTrainHeight / 2, kCellLength / 2}, false);
  ramp.ramp = true;
  look(rt, train, meshes::kRamp, Vec3{kTrainWidth, kTrainHeight, kCellLength}, kSlant, Vec3{0, kTrainHeight / 2, kCellLength / 2});
  addSideVolumes(rt, train, kTrainHeight - 0.2f);
  addRecycling(rt, train);
  return train;
}

GameObject& makeSmallBarigade(Runtime& rt) {
  GameObject& b = rt.create("Small Barigade");
  b.setTag(tags::kSmallBarigade);
  b.add<BoxCollider>(Vec3{2.4f, 1.2f, 0.5f}, Vec3{0, 0.6f, 0.25f}, true);
  look(rt, b, meshes::kBox, Vec3{2.4f, 1.0f, 0.4f}, kBarrier, Vec3{0, 0.6f, 0.25f}).pattern = 1;
  addRecycling(rt, b);
  return b;
}

GameObject& makeLargeBarigade(Runtime& rt) {
  GameObject& b = rt.create("Large Barigade");
  b.setTag(tags::kLargeBarigade);
  // A rolling runner passes under the bar; the contact rule knows it.
  b.add<BoxCollider>(Vec3{2.4f, 3.2f, 0.5f}, Vec3{0, 1.6f, 0.25f}, true);
  look(rt, b, meshes::kBox, Vec3{2.6f, 0.9f, 0.4f}, kBarrierStripe, Vec3{0, 2.1f, 0.25f}).pattern = 1;
  for (float side : {-1.15f, 1.15f}) {
    GameObject& post = rt.create("Post", &b);
    look(rt, post, meshes::kBox, Vec3{0.25f, 2.6f, 0.25f}, kBarrier, Vec3{side, 1.3f, 0.25f});
  }
  addRecycling(rt, b);
  return b;
}

Template coinTemplate(GameObject* magnetField) {
  return [magnetField](Runtime& rt) -> GameObject& {
    GameObject& coin = rt.create("Coin");
    coin.setTag(tags::kCoin);
    coin.add<BoxCollider>(Vec3{1.2f, 1.2f, 1.2f}, Vec3{0, 1, 0}, true);
    // Only the look spins: the recycling check beside it keeps its place at the coin's rear.
    GameObject& spinning = rt.create("CoinLook", &coin);
    look(rt, spinning, meshes::kCoin, Vec3{0.9f, 0.9f, 0.15f}, kGold, Vec3{0, 1, 0}).pattern = kGlowPattern;
    spinning.add<CoinScript>();
    coin.add<MagnetObject>().magnetObject = magnetField;
    addRecycling(rt, coin);
    return coin;
  };
}

GameObject& makeMagnetPickup(Runtime& rt) { return pickup(rt, "Magnet Power", tags::kMagnetPower, meshes::kBox, kMagnet); }
GameObject& makeJetpackPickup(Runtime& rt) { return pickup(rt, "JetPack Power", tags::kJetPackPower, meshes::kBox, kJetpack); }

GameObject& makeDiamond(Runtime& rt) {
  // The diamond rises 2 units on its first frame, to where the other pickups float.
  GameObject& d = pickup(rt, "Diamond", tags::kDiamond, meshes::kDiamond, kDiamond, 2);
  d.add<Elmas>();
  return d;
}

Template blockTemplate(const BlockDefinition& block) {
  return [&block](Runtime& rt) -> GameObject& {
    GameObject& o = rt.create("Block " + block.name);
    BlockScript& layout = o.add<BlockScript>();
    layout.leftLaneItem = &block.lanes[0];
    layout.centerLaneItem = &block.lanes[1];
    layout.rightLaneItem = &block.lanes[2];
    o.add<GenerateCoinsInBlock>();
    return o;
  };
}
}  // namespace track
