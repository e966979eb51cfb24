// The runner: forward run, lane glide, jump, roll and jetpack flight, from swipes and keys.
#pragma once

#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/instance.h"
#include "platform/physics.h"

class PlayerScript : public Component {
 public:
  PUBLISHED_COMPONENT(PlayerScript)
  void snapshot(FieldWriter& out) const override;
  void awake() override;
  void start() override;
  void update() override;

  // Commands; they do not look at the game state.
  void UpSwiped();
  void RightSwiped();
  void LeftSwiped();
  void DownSwiped();
  void IkinciSans();

  Transform* myTransform = nullptr;
  bool solagit = false;
  bool sagagit = false;
  bool zipla = false;
  bool yuvarlan = false;
  Animator* m_Animation = nullptr;
  GameObject* orb = nullptr;
  GameObject* Ucak = nullptr;
  GameObject* Magnet = nullptr;
  bool isOrbActive = false;
  bool isOrbTrueOldumu = false;
  CharacterMover* controller = nullptr;
  float speed = 0;
  bool isGrounded = false;
  int currentLane = 1;
  int previousLane = 1;
  float baseHeight = 0;
  int isJetPackActive = 0;
  float speedBoostDueToJetPack = 1;
  bool isRolling = false;
  float yPos = 0;
  float gravity = 0;
  Vec3 moveDirection{0, 0, 0};
  bool hasJumpedFromGround = false;
  bool jumpJustPressed = false;

  // The mover's height standing and rolling (a roll lowers the runner's box), scene configuration.
  float standingHeight = 2.0f;
  float rollingHeight = 1.0f;
  // The solid layers a runner falling from a jetpack flight passes through (the train roofs), so it
  // falls into what stands below; scene configuration.
  uint32_t jetpackFallThroughLayers = 0;

 private:
  void readKeyboard();
  void dispatchKeyboard();
  void run(float dt);
  void fitMoverToPose();
  void playMoveSound(const char* clip);
};
