// What a run shows beyond its models, drawn from the game's state and never feeding back into it:
// coin sparkles and the counter's pop, the diamond's glint, a burst when a power-up starts, the
// jetpack's flame and speed lines, the shield's shatter, the crash's impact and the camera's
// shake, and the runner's shadow. All of it comes from pools made with the scene; a player who
// asks for reduced motion sees the models and the shadow alone.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "assets/mesh_kit.h"
#include "core/power_up.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

class Camera;
class GameObject;
class Label;
class MeshRenderer;
class Transform;

class RunEffects : public Component {
 public:
  static constexpr int kSparks = 64, kStreaks = 14, kShards = 12;
  struct Particle {
    Transform* at = nullptr;
    MeshRenderer* look = nullptr;
    Vec3 velocity{0, 0, 0};
    float age = 0, life = 0, size = 1, spin = 0;
  };

  COMPONENT(RunEffects)
  void start() override;
  void lateUpdate() override;

  std::array<Particle, kSparks> sparks;
  std::array<Particle, kStreaks> streaks;
  std::array<Particle, kShards> shards;
  Transform* shadow = nullptr;
  // The runner's jetpack flames, found once it runs and again after a new runner came.
  std::array<Handle<Transform>, 2> flames;
  bool reducedMotion = false;
  // The power-up table: a timed one bursts and sounds its cue as it starts.
  std::span<const PowerUp> powerUps;

 private:
  struct Watch {
    int coins = 0, diamonds = 0;
    bool shield = false, crashed = false;
  };
  void react(const Watch& now, Vec3 runner);
  void startTimed(Vec3 chest);
  void burst(Vec3 at, Vec4 color, int count, float speed, float life, float size);
  void shatter(Vec3 at);
  void moveParticles(float dt);
  void moveStreaks(Vec3 runner, bool flying);
  void placeShadow(Vec3 runner, bool grounded);
  void findFlames(GameObject& o);
  void flicker();
  void shakeCamera(float dt);
  void popCounter(float dt);
  void cue(const char* clip);

  Watch last_;
  std::vector<bool> timedRan_;  // each timed power-up's last frame, in the table's order
  Handle<Camera> camera_;
  Handle<Label> counter_;
  float counterSize_ = 0, pop_ = 0, shake_ = 0, ground_ = 0;
  int nextSpark_ = 0;
  LookRandom random_{20};
};

class GameObject;
class World;
// The effects of a run, their pools made under one object.
RunEffects& addRunEffects(World& world, std::span<const PowerUp> powerUps);
