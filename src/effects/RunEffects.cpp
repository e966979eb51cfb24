// The run's effects, moved on the game's scaled clock after every other step of the frame.
#include "effects/RunEffects.h"

#include <algorithm>
#include <cmath>

#include "assets/game_looks.h"
#include "core/Game.h"
#include "economy/counters.h"
#include "platform/app_services.h"
#include "platform/camera.h"
#include "platform/renderer.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/settings/Settings.h"

namespace {
// Compares the game's state with the copy kept from the frame before and turns the differences
// into particles, sounds, vibration, a camera shake or a counter pop. addRunEffects has to fill
// the pools before start runs, since start hides each particle through its look pointer. After
// that lateUpdate drives everything: it reacts first and moves afterwards, so a spark thrown this
// frame is already advanced in it.
constexpr Vec4 kGold{1.0f, 0.85f, 0.3f, 1};
constexpr Vec4 kGlint{0.85f, 0.97f, 1.0f, 1};
constexpr Vec4 kShieldBurst{0.55f, 0.85f, 1.0f, 1};
constexpr Vec4 kDust{0.92f, 0.9f, 0.85f, 1};
constexpr Vec4 kSpark{1.0f, 0.6f, 0.2f, 1};
constexpr Vec3 kChest{0, 1.3f, 0.6f};  // where pickups meet the runner, from its feet
constexpr float kShakeSeconds = 0.45f, kShakeReach = 0.35f, kPopSeconds = 0.25f;

// A life of 0 marks a free spark or shard, which moveParticles skips; streaks go by visible alone.
void hide(RunEffects::Particle& p) {
  p.life = 0;
  p.look->visible = false;
}
}  // namespace

void RunEffects::start() {
  if (Camera* camera = mainCamera()) camera_ = *camera;
  if (GamePlayGUI::instance && GamePlayGUI::instance->coinText) counter_ = *GamePlayGUI::instance->coinText;
  if (counter_) counterSize_ = counter_->fontSize;
  for (Particle& p : sparks) hide(p);
  for (Particle& p : streaks) hide(p);
  for (Particle& p : shards) hide(p);
  // Sized once, so powerUps must be set before start and keep its length: startTimed indexes both
  // together.
  timedRan_.assign(powerUps.size(), false);
}

void RunEffects::lateUpdate() {
  const PlayerScript* runner = PlayerScript::instance.get();
  if (!runner) return;
  Watch now;
  now.coins = GamePlayGUI::instance ? GamePlayGUI::instance->coinsCollected : 0;
  now.diamonds = ElmasControl::elmas;
  now.shield = runner->isOrbActive;
  now.crashed = Game::gameState == GameState::GameOver;
  // The handle goes dead with the old runner's flame. Both slots are cleared first because
  // findFlames picks the slot by whether the first is alive; with no flame found, the search
  // repeats next frame.
  if (!flames[0].alive()) {
    flames = {};
    findFlames(runner->gameObject());
  }
  Vec3 at = runner->transform().position();
  float dt = static_cast<float>(time().deltaTime);
  // Has to come before last_ is overwritten, or no change would ever show.
  react(now, at);
  last_ = now;
  placeShadow(at, runner->isGrounded);
  flicker();
  moveParticles(dt);
  moveStreaks(at, runner->isJetPackActive != 0 && !reducedMotion);
  shakeCamera(dt);
  popCounter(dt);
}

// Each change of state the player should feel, told once, the frame it happens.
void RunEffects::react(const Watch& now, Vec3 runner) {
  Vec3 chest = runner + kChest;
  // Only a rise counts, and several coins in one frame still give one burst.
  if (now.coins > last_.coins) {
    burst(chest, kGold, 5, 3.5f, 0.35f, 0.35f);
    pop_ = kPopSeconds;
  }
  if (now.diamonds > last_.diamonds) burst(chest + Vec3{0, 0.3f, 0}, kGlint, 8, 2.5f, 0.6f, 0.6f);
  startTimed(chest);
  if (now.shield && !last_.shield) {
    burst(chest, kShieldBurst, 12, 4, 0.5f, 0.4f);
    cue("shield");
  }
  // A shield that goes in the crash frame does not shatter; the crash's own effects stand for it.
  if (!now.shield && last_.shield && !now.crashed) {
    shatter(chest);
    cue("shield_break");
    hapticPulse(appServices());
  }
  if (now.crashed && !last_.crashed) {
    burst(chest + Vec3{0, 0, 0.4f}, kDust, 12, 4, 0.6f, 0.6f);
    burst(chest + Vec3{0, 0, 0.4f}, kSpark, 8, 7, 0.4f, 0.3f);
    // Checked here because the shake does not pass through burst, which makes the same check
    // itself. The vibration stays on under reduced motion.
    if (!reducedMotion) shake_ = kShakeSeconds;
    hapticPulse(appServices());
  }
}

void RunEffects::startTimed(Vec3 chest) {
  bool powers = static_cast<bool>(PlayerPowerManager::instance);
  for (size_t i = 0; i < powerUps.size(); ++i) {
    const TimedPowerUp* timed = powerUps[i].timed;
    // Without a power manager running() is not asked and the power-up counts as stopped.
    bool running = timed && powers && timed->running();
    if (running && !timedRan_[i]) {
      burst(chest, timed->burstColor, 14, 5, 0.5f, 0.45f);
      cue(timed->startCue);
    }
    timedRan_[i] = running;
  }
}

// Takes the next count slots of the ring, overwriting sparks still in flight once it comes round:
// a crash uses 12 + 8 of the 64.
void RunEffects::burst(Vec3 at, Vec4 color, int count, float speed, float life, float size) {
  if (reducedMotion) return;
  for (int i = 0; i < count; ++i) {
    Particle& p = sparks[static_cast<size_t>(nextSpark_)];
    nextSpark_ = (nextSpark_ + 1) % kSparks;
    float angle = random_.range(0, 6.2831853f), rise = random_.range(-0.4f, 1);
    p.velocity = speed * random_.range(0.5f, 1) * Vec3{std::cos(angle), rise, std::sin(angle) * 0.5f};
    p.age = 0;
    p.life = life * random_.range(0.7f, 1.2f);
    p.size = size * random_.range(0.6f, 1.1f);
    p.spin = random_.range(-8, 8);
    p.look->color = color;
    p.look->visible = true;
    p.at->setPosition(at);
  }
}

void RunEffects::shatter(Vec3 at) {
  if (reducedMotion) return;
  for (Particle& p : shards) {
    // The small lift keeps an all-zero draw from reaching normalize, which would divide by zero.
    Vec3 out = glm::normalize(Vec3{random_.range(-1, 1), random_.range(-0.3f, 1), random_.range(-1, 1)} + Vec3{0, 0.01f, 0});
    p.velocity = out * random_.range(4, 8);
    p.age = 0;
    p.life = random_.range(0.5f, 0.8f);
    p.size = random_.range(0.25f, 0.5f);
    p.spin = random_.range(-10, 10);
    p.look->visible = true;
    // Each shard starts 1.1 units out along its own flight, so together they open as a shell
    // around the chest.
    p.at->setPosition(at + out * 1.1f);
  }
}

void RunEffects::moveParticles(float dt) {
  auto move = [dt](Particle& p, float gravity) {
    if (p.life <= 0) return;
    p.age += dt;
    if (p.age >= p.life) return hide(p);
    p.velocity.y -= gravity * dt;
    p.at->setPosition(p.at->position() + p.velocity * dt);
    // k falls from 1 to 0 over the life. Size follows it directly, while alpha stays full until
    // half the life and then fades: at three quarters k is 0.25 and alpha 0.5. This replaces the
    // alpha the color came with.
    float k = 1 - p.age / p.life;
    p.at->setLocalScale(Vec3{p.size * k});
    p.at->setLocalRotation(glm::angleAxis(p.spin * p.age, glm::normalize(Vec3{0.3f, 0.4f, 1})));
    p.look->color.a = std::min(1.0f, 2 * k);
  };
  for (Particle& p : sparks) move(p, 6);
  for (Particle& p : shards) move(p, 14);
}

// Lines rushing past the flying runner, each sent ahead again once it is behind.
void RunEffects::moveStreaks(Vec3 runner, bool flying) {
  for (Particle& p : streaks) {
    if (!flying) {
      if (p.look->visible) hide(p);
      continue;
    }
    Vec3 at = p.at->position();
    // A hidden streak's position is left over from an earlier flight, so it is placed afresh like
    // one that fell 4 units behind. The side offset of at least 1.8 keeps the lines off the
    // runner.
    if (!p.look->visible || at.z < runner.z - 4) {
      float side = random_.next() < 0.5f ? -1.0f : 1.0f;
      at = runner + Vec3{side * random_.range(1.8f, 6), random_.range(0.5f, 6), random_.range(12, 40)};
      p.at->setLocalScale(Vec3{1, 1, random_.range(2, 5)});
      p.look->visible = true;
    }
    p.at->setPosition(at - Vec3{0, 0, 0.6f});
  }
}

// A soft shadow on the ground the runner last stood on, smaller as it rises.
void RunEffects::placeShadow(Vec3 runner, bool grounded) {
  if (!shadow) return;
  if (grounded) ground_ = runner.y;
  // In the air ground_ keeps its last value. At height 5 the size is 1.3 - 0.6 = 0.7, and from
  // about 6.7 up it stays at 0.5; below ground_ the height counts as 0.
  float height = std::max(0.0f, runner.y - ground_);
  float size = std::clamp(1.3f - height * 0.12f, 0.5f, 1.3f);
  shadow->setPosition(Vec3{runner.x, ground_ + 0.03f, runner.z});
  shadow->setLocalScale(Vec3{size, 1, size * 1.15f});
}

// The runner is spawned after the scene is built: its jetpack's flames are looked for once it runs.
void RunEffects::findFlames(GameObject& o) {
  // Depth first: the first match takes slot 0 and a later one slot 1. A flame's own children are
  // not searched.
  for (GameObject* child : o.children()) {
    if (child->name() == "Flame") {
      (flames[0].alive() ? flames[1] : flames[0]) = child->transform();
    } else {
      findFlames(*child);
    }
  }
}

void RunEffects::flicker() {
  for (const Handle<Transform>& flame : flames) {
    if (Transform* f = flame.get()) f->setLocalScale(Vec3{1, reducedMotion ? 0.9f : random_.range(0.7f, 1.15f), 1});
  }
}

void RunEffects::shakeCamera(float dt) {
  if (!camera_) return;
  shake_ = std::max(0.0f, shake_ - dt);
  // The reach shrinks with the time left: at 0.225 s it is half of 0.35, or 0.175. At zero the
  // offset is written as exactly 0, so the camera comes to rest.
  float reach = kShakeReach * shake_ / kShakeSeconds;
  camera_->shake = reach > 0 ? Vec3{random_.range(-reach, reach), random_.range(-reach, reach), 0} : Vec3{0, 0, 0};
}

void RunEffects::popCounter(float dt) {
  if (!counter_) return;
  pop_ = std::max(0.0f, pop_ - dt);
  float k = reducedMotion ? 0 : pop_ / kPopSeconds;
  // Half a sine wave: normal size at both ends, 1.35 times at the middle of the 0.25 s. Scaling
  // from the size saved in start keeps repeated pops from adding up.
  counter_->fontSize = counterSize_ * (1 + 0.35f * std::sin(3.1415927f * k));
}

void RunEffects::cue(const char* clip) {
  if (AppServices* app = appServices()) app->playCue(clip);
}

namespace {
constexpr int kGlowPattern = 3;

// Every particle has its own renderer, so its color and visibility change alone, while the
// material is shared.
RunEffects::Particle particle(World& world, GameObject& parent, MeshId mesh, Vec4 color) {
  GameObject& o = world.create("Effect", &parent);
  MeshRenderer& look = o.add<MeshRenderer>(mesh, Vec3{1, 1, 1}, color);
  look.sharedMaterial = &world.material("World");
  look.pattern = kGlowPattern;
  return RunEffects::Particle{&o.transform(), &look};
}
}  // namespace

RunEffects& addRunEffects(World& world, std::span<const PowerUp> powerUps) {
  GameObject& root = world.create("RunEffects");
  RunEffects& fx = root.add<RunEffects>();
  fx.powerUps = powerUps;
  for (auto& p : fx.sparks) p = particle(world, root, meshes::kSparkle, Vec4{1, 1, 1, 1});
  for (auto& p : fx.streaks) p = particle(world, root, meshes::kStreak, Vec4{1, 1, 1, 0.55f});
  for (auto& p : fx.shards) p = particle(world, root, meshes::kShard, Vec4{0.6f, 0.88f, 1.0f, 0.8f});
  GameObject& shadow = world.create("RunnerShadow", &root);
  MeshRenderer& blob = shadow.add<MeshRenderer>(meshes::kShadow, Vec3{1, 1, 1}, Vec4{0, 0, 0, 0.35f});
  blob.sharedMaterial = &world.material("World");
  blob.pattern = kGlowPattern;
  fx.shadow = &shadow.transform();
  // A copy taken as the scene is built; the effects read this field, not the setting.
  fx.reducedMotion = GameSettings::current.reducedMotion;
  return fx;
}
