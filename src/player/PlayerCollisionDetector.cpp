// Contact rules by tag.
#include "player/PlayerCollisionDetector.h"

#include "core/GameManager.h"
#include "core/SoundFxManager.h"
#include "core/names.h"
#include "core/run_events.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "track/PowerUpGenerator.h"

// Sorts a trigger contact by the other object's tag, trying the obstacle table, the side collider,
// the coin and then the power-up table; the first match ends the search. An obstacle goes through
// its deadly rule, which either lets the runner pass, spends its orb or ends the game. The tables
// must be wired beforehand: with empty ones only the side and coin tags have an effect.
void PlayerCollisionDetector::onTriggerEnter(GameObject& other) {
  const std::string& tag = other.tag();
  PlayerScript& runner = *PlayerScript::instance;
  for (const Obstacle& o : obstacles) {
    if (!o.tag || tag != o.tag) continue;
    deadly(o.deadly);
    return;
  }
  if (tag == tags::kSideCollider) {
    // Takes back the last lane change: after a move from lane 1 to 2 this sets 1 again, and the
    // runner's lane glide carries it back.
    runner.currentLane = runner.previousLane;
  } else if (tag == tags::kCoin) {
    onCoinCollected();
    RunEvents::tell(RunEvent::Coin);
    SoundFxManager::instance->playCoin(time().time);
    other.setActive(false);
  } else {
    for (const PowerUp& p : powerUps) {
      if (tag != p.tag) continue;
      collect(p, other);
      return;
    }
  }
}

// One that acts at once leaves the track's one place for a power-up free at once; a timed one
// leaves it when it ends.
void PlayerCollisionDetector::collect(const PowerUp& powerUp, GameObject& pickup) {
  if (powerUp.collected) powerUp.collected();
  if (!powerUp.timed) PowerUpGenerator::instance->isPowerOnScreen = false;
  destroy(pickup);
  log().debug(powerUp.collectedLine);
  RunEvents::tell(powerUp.event);
}

void PlayerCollisionDetector::deadly(const Deadly& rule) {
  PlayerScript& runner = *PlayerScript::instance;
  if (PlayerPowerManager::instance->isJetpackEnabled) return;
  // Flight and a passing roll return before the orb is looked at, so neither uses it up.
  if (rule.rollPasses && runner.isRolling) return;
  if (!runner.isOrbActive) {
    die(rule.deathState);
    return;
  }
  if (rule.pushAside) runner.IkinciSans();
  runner.isOrbActive = false;
  runner.orb->setActive(false);
  RunEvents::tell(RunEvent::OrbSaved);
}

void PlayerCollisionDetector::die(const char* deathState) {
  GameManager::instance->GameIsOver();
  SoundFxManager::instance->gameOverSound->play();
  if (PlayerScript::instance->m_Animation) PlayerScript::instance->m_Animation->play(deathState);
}
