// The runner template.
#include "scenes/runner_template.h"

#include "core/names.h"
#include "platform/animator.h"
#include "platform/instance.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "player/PlayerCollisionDetector.h"
#include "player/PlayerScript.h"
#include "scenes/looks.h"
#include "scenes/track_templates.h"
#include "screens/GamePlayGUI.h"
#include "screens/KarakterSecim.h"
#include "track/scenery.h"

namespace {
// The runner's box: as wide and deep as a person, 2 units tall, 1 when rolling.
constexpr Vec3 kRunnerSize{0.8f, 2.0f, 0.8f};

GameObject& hiddenChild(Runtime& rt, GameObject& parent, const char* name) {
  GameObject& o = rt.create(name, &parent);
  o.setActive(false);
  return o;
}

MeshRenderer& look(Runtime& rt, GameObject& o, MeshId mesh, Vec3 size, Vec4 color, Vec3 offset) {
  MeshRenderer& r = o.add<MeshRenderer>(mesh, size, color, offset);
  r.sharedMaterial = &rt.material("World");
  return r;
}

// The plane that carries the runner during the jetpack flight, with its resting and spinning propeller.
GameObject& addPlane(Runtime& rt, GameObject& runner) {
  GameObject& ucak = hiddenChild(rt, runner, "Ucak");
  GameObject& model = rt.create("ucak", &ucak);
  model.add<ucak_rotation>();
  look(rt, model, meshes::kBox, Vec3{4.5f, 0.4f, 1.2f}, Vec4{0.9f, 0.9f, 0.95f, 1}, Vec3{0, 0, -0.4f});
  Plane& plane = ucak.add<Plane>();
  plane.prop = &rt.create("prop", &ucak);
  plane.prop->transform().setLocalPosition(Vec3{0, -0.3f, 1.6f});
  look(rt, *plane.prop, meshes::kBox, Vec3{1.6f, 0.15f, 0.1f}, Vec4{0.2f, 0.2f, 0.2f, 1}, Vec3{0, 0, 0});
  plane.propBlured = &rt.create("propBlured", &ucak);
  plane.propBlured->transform().setLocalPosition(Vec3{0, -0.3f, 1.6f});
  look(rt, *plane.propBlured, meshes::kCoin, Vec3{1.6f, 1.6f, 0.05f}, Vec4{0.6f, 0.6f, 0.6f, 0.5f}, Vec3{0, 0, 0});
  return ucak;
}

// The figure: body in the character's colour, a backpack in its accent.
void addFigure(Runtime& rt, GameObject& o, const CharacterDefinition& character) {
  o.add<Animator>();
  look(rt, o, meshes::kFigure, kRunnerSize, character.body, Vec3{0, 0, 0});
  GameObject& pack = rt.create("backpack", &o);
  look(rt, pack, meshes::kBox, Vec3{0.55f, 0.7f, 0.3f}, character.accent, Vec3{0, 1.25f, -0.35f});
}
}  // namespace

GameObject& makeCharacterModel(Runtime& rt, const CharacterDefinition& character, int index) {
  GameObject& model = rt.create(character.name);
  addFigure(rt, model, character);
  KarakterBilgileri& info = model.add<KarakterBilgileri>();
  info.karakterAdi = character.name;
  info.karakterIndex = index;
  info.karakterFiyati = std::to_string(character.price);
  return model;
}

std::vector<Template> runnerTemplates(const std::vector<CharacterDefinition>& characters) {
  std::vector<Template> out;
  for (const CharacterDefinition& c : characters) out.push_back([c](Runtime& rt) -> GameObject& { return makeRunner(rt, c); });
  return out;
}

std::vector<Template> modelTemplates(const std::vector<CharacterDefinition>& characters) {
  std::vector<Template> out;
  for (size_t i = 0; i < characters.size(); ++i) {
    out.push_back([c = characters[i], i](Runtime& rt) -> GameObject& { return makeCharacterModel(rt, c, static_cast<int>(i)); });
  }
  return out;
}

std::vector<ShopElement> shopElements(const std::vector<CharacterDefinition>& characters) {
  std::vector<ShopElement> out;
  for (size_t i = 0; i < characters.size(); ++i) {
    out.push_back({characters[i].name, static_cast<int>(i), characters[i].price, characters[i].price != 0});
  }
  return out;
}

GameObject& makeRunner(Runtime& rt, const CharacterDefinition& character) {
  GameObject& runner = rt.create("Player");
  runner.setTag(tags::kPlayer);
  CharacterMover& mover = runner.add<CharacterMover>(kRunnerSize, Vec3{0, kRunnerSize.y / 2, 0});
  addFigure(rt, runner, character);
  PlayerScript& script = runner.add<PlayerScript>();
  runner.add<PlayerCollisionDetector>().onCoinCollected = [] { INSTANCE(GamePlayGUI).OnCoinCollected(); };
  script.controller = &mover;
  script.standingHeight = kRunnerSize.y;
  script.rollingHeight = kRunnerSize.y / 2;
  script.jetpackFallThroughLayers = track::kTrainRoofLayer;
  script.orb = &hiddenChild(rt, runner, "orb");
  look(rt, *script.orb, meshes::kDiamond, Vec3{2.2f, 2.6f, 2.2f}, Vec4{0.4f, 0.8f, 1.0f, 0.35f}, Vec3{0, 1.1f, 0});
  script.Ucak = &addPlane(rt, runner);
  script.Magnet = &hiddenChild(rt, runner, "Magnet");
  look(rt, *script.Magnet, meshes::kBox, Vec3{0.9f, 0.5f, 0.3f}, Vec4{0.85f, 0.15f, 0.25f, 1}, Vec3{0, 2.4f, 0});
  return runner;
}
