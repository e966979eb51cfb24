// Contact rules by tag.
#include "player/PlayerCollisionDetector.h"

#include "core/GameManager.h"
#include "core/SoundFxManager.h"
#include "platform/runtime.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "screens/GamePlayGUI.h"
#include "track/PowerUpGenerator.h"

void PlayerCollisionDetector::onTriggerEnter(GameObject& other) {
  const std::string& tag = other.tag();
  PlayerScript& runner = *PlayerScript::instance;
  if (tag == "Train") {
    deadly(false, true, "deathArka");
  } else if (tag == "LargeBarigade") {
    deadly(true, false, "deathArka");
  } else if (tag == "SmallBarigade") {
    deadly(false, false, "deathOnTaraf");
  } else if (tag == "Side Collider") {
    runner.currentLane = runner.previousLane;
  } else if (tag == "Coin") {
    GamePlayGUI::instance->OnCoinCollected();
    SoundFxManager::instance->playCoin(runtime().time().time);
    other.setActive(false);
  } else if (tag == "elmas") {
    SoundFxManager::instance->elmasSound->play();
    PowerUpGenerator::instance->isPowerOnScreen = false;
    runtime().destroy(other);
    runtime().log().debug("Elmas Alindi");
  } else if (tag == "MagnetPower") {
    PlayerPowerManager::instance->EnableMagnet();
    runtime().destroy(other);
    runtime().log().debug("Miknatis Alindi");
  } else if (tag == "JatPackPower") {
    PlayerPowerManager::instance->EnableJetPack();
    runtime().destroy(other);
    runtime().log().debug("Jatpack Alindi");
  }
}

void PlayerCollisionDetector::deadly(bool rollPasses, bool pushAside, const char* deathState) {
  PlayerScript& runner = *PlayerScript::instance;
  if (PlayerPowerManager::instance->isJetpackEnabled) return;
  if (rollPasses && runner.isRolling) return;
  if (!runner.isOrbActive) {
    die(deathState);
    return;
  }
  if (pushAside) runner.IkinciSans();
  runner.isOrbActive = false;
  runner.orb->setActive(false);
}

void PlayerCollisionDetector::die(const char* deathState) {
  GameManager::instance->GameIsOver();
  SoundFxManager::instance->gameOverSound->play();
  if (PlayerScript::instance->m_Animation) PlayerScript::instance->m_Animation->play(deathState);
}
