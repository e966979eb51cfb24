// Magnet and jetpack on and off.
#include "player/PlayerPowerManager.h"

#include <string_view>

#include "core/GameManager.h"
#include "player/PlayerScript.h"
#include "track/MagnetObject.h"
#include "track/PowerUpGenerator.h"
#include "track/UpperCoinsScript.h"
#include "track/scenery.h"

void PlayerPowerManager::EnableMagnet() {
  if (const MagnetObject* coin = MagnetObject::instance.get()) {
    if (GameObject* field = coin->magnetObject.get()) field->setActive(true);
  }
  isMagnetEnabled = true;
  PlayerScript::instance->Magnet->setActive(true);
  restart("DisableMagnet");
}

void PlayerPowerManager::DisableMagnet() {
  PowerUpGenerator::instance->isPowerOnScreen = false;
  PlayerScript::instance->Magnet->setActive(false);
  isMagnetEnabled = false;
}

void PlayerPowerManager::EnableJetPack() {
  PlayerScript& runner = *PlayerScript::instance;
  runner.hasJumpedFromGround = true;
  runner.speedBoostDueToJetPack = GameManager::instance->speedBoostDueToJetPack;
  runner.isJetPackActive = 1;
  isJetpackEnabled = true;
  restart("DisableJetPack");
  startRoutine(UpperCoinsScript::instance->CreateJetpackCoins(runner.currentLane, runner.transform().position().z));
  if (runner.m_Animation) runner.m_Animation->play("flying");
  runner.Ucak->setActive(true);
  if (Plane::instance) Plane::instance->engenOn = true;
}

void PlayerPowerManager::DisableJetPack() {
  PlayerScript& runner = *PlayerScript::instance;
  runner.speedBoostDueToJetPack = 1;
  PowerUpGenerator::instance->isPowerOnScreen = false;
  isJetpackEnabled = false;
  isJetPackJustTurnedOff = true;
  runner.isJetPackActive = 0;
  if (runner.m_Animation) runner.m_Animation->play("animKos");
  runner.Ucak->setActive(false);
  if (Plane::instance) Plane::instance->engenOn = false;
}

void PlayerPowerManager::restart(const char* stopOperation) {
  int seconds = 0;
  for (const PowerUp& p : powerUps) {
    if (p.timed && std::string_view(p.timed->stopOperation) == stopOperation) seconds = p.timed->seconds();
  }
  cancelInvoke(stopOperation);
  invoke(stopOperation, static_cast<float>(seconds));
}

// The coins just ahead of the falling runner are still within its reach; once it stands on the
// ground, none of the trail is.
void PlayerPowerManager::Landed() {
  if (isJetPackJustTurnedOff) UpperCoinsScript::instance->clearTrail();
  isJetPackJustTurnedOff = false;
}
