// The runner template.
#include "scenes/runner_template.h"

#include "assets/game_looks.h"
#include "core/names.h"
#include "economy/KarakterBilgileri.h"
#include "platform/animator.h"
#include "platform/portable_math.h"
#include "platform/renderer.h"
#include "platform/world.h"
#include "player/PlayerCollisionDetector.h"
#include "player/PlayerScript.h"
#include "scenes/obstacles.h"
#include "scenes/power_ups.h"
#include "scenes/track_templates.h"
#include "screens/hud/GamePlayGUI.h"
#include "track/scenery.h"

namespace {
// The runner's box: as wide and deep as a person, 2 units tall, 1 when rolling.
constexpr Vec3 kRunnerSize{0.8f, 2.0f, 0.8f};
constexpr Vec4 kJetpackBlue{0.25f, 0.45f, 0.95f, 1};
constexpr int kGlowPattern = 3;  // lit from within

// The child is switched off as soon as it is made, so what callers add to it stays out of sight
// until something activates it. The runner script gets pointers to such children as its shield,
// plane and magnet.
GameObject& hiddenChild(World& world, GameObject& parent, const char* name) {
  GameObject& o = world.create(name, &parent);
  o.setActive(false);
  return o;
}

// Gives the object a mesh that shares the one "World" material by address, so a change to that
// material shows on everything built here. The renderer is returned so that callers can still set
// its pattern or accent.
MeshRenderer& look(World& world, GameObject& o, MeshId mesh, Vec3 size, Vec4 color, Vec3 offset) {
  MeshRenderer& r = o.add<MeshRenderer>(mesh, size, color, offset);
  r.sharedMaterial = &world.material("World");
  return r;
}

// What flies the runner during the jetpack flight: the plane's parts the flight's scripts turn and
// switch, which are not drawn, and the jetpack on the flying runner's back with its two flames.
GameObject& addPlane(World& world, GameObject& runner) {
  // Every part below hangs from this switched-off object, so activating it brings up the turning
  // parts, the jetpack and the flames together.
  GameObject& planeObject = hiddenChild(world, runner, "Ucak");
  world.create("ucak", &planeObject).add<ucak_rotation>();
  Plane& plane = planeObject.add<Plane>();
  plane.prop = &world.create("prop", &planeObject);
  plane.propBlured = &world.create("propBlured", &planeObject);
  GameObject& pack = world.create("Jetpack", &planeObject);
  // On the back of the flying pose, which lies along the run tilted nose up.
  pack.transform().setLocalPosition(Vec3{0, 1.85f, 0.7f});
  // The angle is in radians: 1.25 is about 72 degrees around the x axis.
  pack.transform().setLocalRotation(portable::angleAxis(1.25f, Vec3{1, 0, 0}));
  look(world, pack, meshes::kJetpack, Vec3{1.1f, 1.1f, 1.1f}, kJetpackBlue, Vec3{0, 0, 0});
  // The flames are children of the pack, so their places are in its tilted frame: 0.22 to either
  // side and half a unit down the pack's own axis. Moving or turning the pack carries them along.
  for (float x : {-0.22f, 0.22f}) {
    GameObject& flame = world.create("Flame", &pack);
    flame.transform().setLocalPosition(Vec3{x, -0.5f, 0});
    look(world, flame, meshes::kFlame, Vec3{0.9f, 1.2f, 0.9f}, Vec4{1, 1, 1, 0.9f}, Vec3{0, 0, 0}).pattern = kGlowPattern;
  }
  return planeObject;
}

// The figure: shirt in the character's colour; trousers, cap and backpack in its accent.
void addFigure(World& world, GameObject& o, const CharacterDefinition& character) {
  o.add<Animator>();
  look(world, o, meshes::kFigure, kRunnerSize, character.body, Vec3{0, 0, 0}).accent = character.accent;
}
}  // namespace

GameObject& makeStageFigure(World& world, const CharacterDefinition& character) {
  GameObject& figure = world.create("StageFigure");
  addFigure(world, figure, character);
  return figure;
}

// Only a look and its shop facts, with no mover, collider or runner script. The index must be the
// character's place in the list, as modelTemplates passes it, to agree with the index shopElements
// gives the same character.
GameObject& makeCharacterModel(World& world, const CharacterDefinition& character, int index) {
  GameObject& model = world.create(character.name);
  addFigure(world, model, character);
  KarakterBilgileri& info = model.add<KarakterBilgileri>();
  info.karakterAdi = character.name;
  info.karakterIndex = index;
  info.karakterFiyati = std::to_string(character.price);
  return model;
}

std::vector<Template> runnerTemplates(const std::vector<CharacterDefinition>& characters) {
  std::vector<Template> out;
  // The character is captured by value, so a template can still build after the list it came from
  // is gone.
  for (const CharacterDefinition& c : characters) out.push_back([c](World& world) -> GameObject& { return makeRunner(world, c); });
  return out;
}

std::vector<Template> modelTemplates(const std::vector<CharacterDefinition>& characters) {
  std::vector<Template> out;
  for (size_t i = 0; i < characters.size(); ++i) {
    out.push_back([c = characters[i], i](World& world) -> GameObject& { return makeCharacterModel(world, c, static_cast<int>(i)); });
  }
  return out;
}

std::vector<ShopElement> shopElements(const std::vector<CharacterDefinition>& characters) {
  std::vector<ShopElement> out;
  for (size_t i = 0; i < characters.size(); ++i) {
    // The last field is true for any price other than 0, so a character priced 0 is listed as not
    // locked.
    out.push_back({characters[i].name, static_cast<int>(i), characters[i].price, characters[i].price != 0});
  }
  return out;
}

GameObject& makeRunner(World& world, const CharacterDefinition& character) {
  GameObject& runner = world.create("Player");
  runner.setTag(tags::kPlayer);
  // The box's centre is lifted by half its height, 2 / 2 = 1, so it spans 0 to 2 above the
  // runner's origin and the origin lies at the feet.
  CharacterMover& mover = runner.add<CharacterMover>(kRunnerSize, Vec3{0, kRunnerSize.y / 2, 0});
  addFigure(world, runner, character);
  PlayerScript& script = runner.add<PlayerScript>();
  PlayerCollisionDetector& contacts = runner.add<PlayerCollisionDetector>();
  // The HUD is looked up at each coin and not when the runner is built, so the runner may be made
  // first; the instance must exist by the time a coin is collected.
  contacts.onCoinCollected = [] { GamePlayGUI::instance->OnCoinCollected(); };
  contacts.powerUps = gamePowerUps();
  contacts.obstacles = gameObstacles();
  script.controller = &mover;
  script.standingHeight = kRunnerSize.y;
  script.rollingHeight = kRunnerSize.y / 2;
  // The same layer makeTrain puts on its solid roof box; the two must stay the same for the script
  // to tell roofs from other ground.
  script.jetpackFallThroughLayers = track::kTrainRoofLayer;
  script.orb = &hiddenChild(world, runner, "orb");
  // An alpha of 0.28 leaves the runner visible through the shield, which is placed about the
  // middle of the 2-unit body.
  look(world, *script.orb, meshes::kShield, Vec3{2.1f, 2.5f, 2.1f}, Vec4{0.45f, 0.8f, 1.0f, 0.28f}, Vec3{0, 1.05f, 0}).pattern = kGlowPattern;
  script.Ucak = &addPlane(world, runner);
  script.Magnet = &hiddenChild(world, runner, "Magnet");
  // The horseshoe held over the head, its poles down.
  look(world, *script.Magnet, meshes::kMagnet, Vec3{0.9f, 0.9f, 0.9f}, Vec4{0.85f, 0.15f, 0.25f, 1}, Vec3{0, 2.55f, 0.1f});
  return runner;
}
