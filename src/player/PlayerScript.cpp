// The runner's per-frame movement and its commands.
#include "player/PlayerScript.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SoundFxManager.h"
#include "core/run_events.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "player/PlayerPowerManager.h"

namespace {
// Moves the runner each frame. Keys lead to the same commands that swipes call; these leave their
// effect in fields such as currentLane, moveDirection and gravity, and the next run() applies it.
// While the game is playing, run() makes one mover step from speed and gravity, then glides the
// position toward the current lane. Landing is noticed at its end, where the jump mark is cleared,
// normal gravity returns and the power manager is told.
constexpr float kRollGravity = 1000;
constexpr float kMaxFallSpeed = 80;
constexpr float kRollSeconds = 3;
constexpr float kJetpackClimbFactor = 0.4f;
}  // namespace

void PlayerScript::awake() {
  myTransform = &transform();
}

void PlayerScript::start() {
  previousLane = currentLane;
  gravity = GameManager::instance->gravity;
  speed = GameManager::instance->runSpeed();
  m_Animation = gameObject().get<Animator>();
}

void PlayerScript::update() {
  readKeyboard();
  dispatchKeyboard();
  if (Game::gameState != GameState::Playing) return;
  run(static_cast<float>(time().deltaTime));
}

void PlayerScript::readKeyboard() {
  const Input& in = input();
  zipla = in.actionWentDown(KeyAction::Jump);
  yuvarlan = in.actionWentDown(KeyAction::Roll);
  solagit = in.actionWentDown(KeyAction::Left);
  sagagit = in.actionWentDown(KeyAction::Right);
}

void PlayerScript::dispatchKeyboard() {
  // At most one command a frame: when several keys go down together, jump wins, then right, left
  // and roll.
  if (zipla) {
    UpSwiped();
  } else if (sagagit) {
    RightSwiped();
  } else if (solagit) {
    LeftSwiped();
  } else if (yuvarlan) {
    DownSwiped();
  }
}

void PlayerScript::run(float dt) {
  const GameManager& gm = *GameManager::instance;
  const PlayerPowerManager& power = *PlayerPowerManager::instance;
  if (m_Animation) m_Animation->setTrigger("BaslaTrigger");
  speed = gm.runSpeed();
  myTransform->setRotation(kNoRotation);
  isGrounded = controller->isGrounded();
  if (controller->isGrounded() || power.isJetpackEnabled) baseHeight = myTransform->position().y;
  // On the ground the direction is rebuilt from the running speed, which would wipe out the upward
  // speed a jump has just set; jumpJustPressed skips this for one frame.
  if (controller->isGrounded() && !jumpJustPressed) {
    // The runner's own axes are the world's once its rotation is cleared.
    float boost = speedBoostDueToJetPack;
    // In flight, a speed of 10 with a boost of 2 gives 8 up and 20 forward; on foot the zero
    // factor leaves no upward speed.
    moveDirection = speed * Vec3{0, boost * static_cast<float>(isJetPackActive) * kJetpackClimbFactor, boost};
  }
  jumpJustPressed = false;
  if (!power.isJetpackEnabled) moveDirection.y -= gravity * dt;
  // Limits the fall before the move: from rest, roll gravity with a dt of 0.1 would give 100 down,
  // which becomes 80.
  moveDirection.y = std::max(-kMaxFallSpeed, moveDirection.y);
  yPos = moveDirection.y;
  fitMoverToPose();
  // Written every frame, so the layers turn solid again on the first frame after Landed() has
  // cleared the flag.
  controller->passThroughLayers = power.isJetPackJustTurnedOff ? jetpackFallThroughLayers : 0;
  controller->move(moveDirection * dt);

  Vec3 p = myTransform->position();
  float t = std::clamp(gm.laneGlideRate() * dt, 0.0f, 1.0f);
  p.x += (gm.lanePositions[currentLane] - p.x) * t;
  p.y = std::clamp(p.y, 0.0f, gm.jetPackHeight);
  myTransform->setPosition(p);

  // The mover is asked again because the move may have changed the answer; the isGrounded field
  // still holds the one from before it. The jump mark keeps plain running from repeating the
  // landing work.
  if (hasJumpedFromGround && controller->isGrounded()) {
    log().debug("Has Touched Ground");
    hasJumpedFromGround = false;
    // A different gravity means a roll was started in the air, so its animation is left playing.
    if (gravity == gm.gravity && m_Animation) m_Animation->play("animKos");
    PlayerPowerManager::instance->Landed();
    gravity = gm.gravity;
  }
}

void PlayerScript::fitMoverToPose() {
  float height = isRolling ? rollingHeight : standingHeight;
  controller->size.y = height;
  // Half the height keeps the bottom of the box at the runner's origin in either pose: a height of
  // 1 puts the centre at 0.5.
  controller->center.y = height * 0.5f;
}

void PlayerScript::playMoveSound(const char* clip) {
  if (SoundFxManager::instance) SoundFxManager::instance->playMove(clip);
}

void PlayerScript::UpSwiped() {
  if (!controller->isGrounded()) return;
  playMoveSound("jump");
  jumpJustPressed = true;
  hasJumpedFromGround = true;
  // Used as an upward speed, not a distance; run() takes gravity off it from its next step.
  moveDirection.y = GameManager::instance->jumpHeight;
  RunEvents::tell(RunEvent::Jump);
  if (m_Animation) m_Animation->play("zipla");
}

void PlayerScript::RightSwiped() {
  // Lanes run from 0 to 2, and the commands stop at both ends because currentLane indexes
  // lanePositions.
  if (currentLane == 2) return;
  playMoveSound("lane");
  previousLane = currentLane;
  ++currentLane;
  RunEvents::tell(RunEvent::LaneChange);
}

void PlayerScript::LeftSwiped() {
  if (currentLane == 0) return;
  playMoveSound("lane");
  previousLane = currentLane;
  --currentLane;
  RunEvents::tell(RunEvent::LaneChange);
}

void PlayerScript::DownSwiped() {
  playMoveSound("roll");
  // Rolling in the air pulls the runner down fast; landing restores the normal value.
  if (!controller->isGrounded()) gravity = kRollGravity;
  if (m_Animation) m_Animation->play("kaymaAnim");
  isRolling = true;
  log().debug("isRolling: true");
  RunEvents::tell(RunEvent::Roll);
  // RollingIptalEt: the roll ends as a protection after three seconds, however long its animation is.
  startRoutine([this, waited = false]() mutable {
    if (!waited) {
      waited = true;
      return kRollSeconds;
    }
    isRolling = false;
    log().debug("isRolling: false");
    return kRoutineDone;
  });
}

void PlayerScript::IkinciSans() {
  // Lane 0 goes to 1, 1 to 2 and 2 to 1. The previous lane is then set to the new one, so a side
  // bump right after does not send the runner back to the lane it was moved out of.
  currentLane = currentLane == 2 ? 1 : currentLane + 1;
  previousLane = currentLane;
}

void PlayerScript::snapshot(FieldWriter& out) const {
  Vec3 p = transform().position();
  out.field("x", p.x);
  out.field("y", p.y);
  out.field("z", p.z);
  WRITE_FIELD(out, currentLane);
  WRITE_FIELD(out, previousLane);
  WRITE_FIELD(out, isGrounded);
  WRITE_FIELD(out, isRolling);
  WRITE_FIELD(out, isJetPackActive);
  WRITE_FIELD(out, isOrbActive);
  WRITE_FIELD(out, isOrbTrueOldumu);
  WRITE_FIELD(out, speed);
  WRITE_FIELD(out, speedBoostDueToJetPack);
  WRITE_FIELD(out, gravity);
  WRITE_FIELD(out, baseHeight);
  WRITE_FIELD(out, yPos);
  WRITE_FIELD(out, hasJumpedFromGround);
  WRITE_FIELD(out, jumpJustPressed);
  out.field("moveDirectionY", moveDirection.y);
  out.field("moveDirectionZ", moveDirection.z);
  if (m_Animation) out.field("animation", m_Animation->state());
}
