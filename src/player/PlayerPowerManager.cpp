// Magnet and jetpack on and off.
#include "player/PlayerPowerManager.h"

#include "core/GameManager.h"
#include "platform/instance.h"
#include "player/PlayerScript.h"
#include "track/MagnetObject.h"
#include "track/PowerUpGenerator.h"
#include "track/UpperCoinsScript.h"
#include "track/scenery.h"

PlayerPowerManager* PlayerPowerManager::instance = nullptr;

std::span<const Operation> PlayerPowerManager::operations() const {
  static constexpr Operation ops[] = {OPERATION(PlayerPowerManager, DisableMagnet),
                                      OPERATION(PlayerPowerManager, DisableJetPack)};
  return ops;
}

void PlayerPowerManager::EnableMagnet() {
  if (MagnetObject::instance && INSTANCE(MagnetObject).magnetObject) INSTANCE(MagnetObject).magnetObject->setActive(true);
  isMagnetEnabled = true;
  INSTANCE(PlayerScript).Magnet->setActive(true);
  cancelInvoke("DisableMagnet");
  invoke("DisableMagnet", static_cast<float>(magnetSeconds()));
}

void PlayerPowerManager::DisableMagnet() {
  INSTANCE(PowerUpGenerator).isPowerOnScreen = false;
  INSTANCE(PlayerScript).Magnet->setActive(false);
  isMagnetEnabled = false;
}

void PlayerPowerManager::EnableJetPack() {
  PlayerScript& runner = INSTANCE(PlayerScript);
  runner.hasJumpedFromGround = true;
  runner.speedBoostDueToJetPack = INSTANCE(GameManager).speedBoostDueToJetPack;
  runner.isJetPackActive = 1;
  isJetpackEnabled = true;
  cancelInvoke("DisableJetPack");
  invoke("DisableJetPack", static_cast<float>(jetPackSeconds()));
  startRoutine(INSTANCE(UpperCoinsScript).CreateJetpackCoins(runner.currentLane, runner.transform().position().z));
  if (runner.m_Animation) runner.m_Animation->play("flying");
  runner.Ucak->setActive(true);
  if (Plane::instance) INSTANCE(Plane).engenOn = true;
}

void PlayerPowerManager::DisableJetPack() {
  PlayerScript& runner = INSTANCE(PlayerScript);
  runner.speedBoostDueToJetPack = 1;
  INSTANCE(PowerUpGenerator).isPowerOnScreen = false;
  isJetpackEnabled = false;
  isJetPackJustTurnedOff = true;
  runner.isJetPackActive = 0;
  if (runner.m_Animation) runner.m_Animation->play("animKos");
  runner.Ucak->setActive(false);
  if (Plane::instance) INSTANCE(Plane).engenOn = false;
}

// The coins just ahead of the falling runner are still within its reach; once it stands on the
// ground, none of the trail is.
void PlayerPowerManager::Landed() {
  if (isJetPackJustTurnedOff) INSTANCE(UpperCoinsScript).clearTrail();
  isJetPackJustTurnedOff = false;
}
