// Magnet and jetpack on and off.
#include "player/PlayerPowerManager.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/GameManager.h"
#include "player/PlayerScript.h"
#include "track/MagnetObject.h"
#include "track/PowerUpGenerator.h"
#include "track/UpperCoinsScript.h"
#include "track/scenery.h"

// Switches the magnet and jetpack effects on and off and schedules the end of each by name. The
// power-up table has to be given to use() first, since it supplies the named stops and the
// durations that restart() looks up. Ending a flight leaves a flag set that lasts until the runner
// lands.
void PlayerPowerManager::EnableMagnet() {
  if (const MagnetObject* coin = MagnetObject::instance.get()) {
    if (GameObject* field = coin->magnetObject.get()) field->setActive(true);
  }
  isMagnetEnabled = true;
  PlayerScript::instance->Magnet->setActive(true);
  restart("DisableMagnet");
}

void PlayerPowerManager::DisableMagnet() {
  PlayerScript::instance->Magnet->setActive(false);
  isMagnetEnabled = false;
}

void PlayerPowerManager::EnableJetPack() {
  PlayerScript& runner = *PlayerScript::instance;
  // A flight counts as a jump, so that touching the ground later takes the landing branch in
  // PlayerScript::run, which calls Landed().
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
  isJetpackEnabled = false;
  // Stays set until Landed(): meanwhile the runner falls through its configured layers and the
  // camera follows its height.
  isJetPackJustTurnedOff = true;
  runner.isJetPackActive = 0;
  if (runner.m_Animation) runner.m_Animation->play("animKos");
  runner.Ucak->setActive(false);
  if (Plane::instance) Plane::instance->engenOn = false;
}

namespace {
// The stops are plain function pointers without state, so each index needs its own instantiation
// and their number is fixed here; a ninth timed row ends the process.
constexpr size_t kMostTimed = 8;
}  // namespace

template <size_t I>
void PlayerPowerManager::stop(Component& power) {
  static_cast<PlayerPowerManager&>(power).timed_[I]->stop();
  PowerUpGenerator::instance->isPowerOnScreen = false;
}

void PlayerPowerManager::use(std::span<const PowerUp> table) {
  static constexpr auto kStops = []<size_t... I>(std::index_sequence<I...>) {
    return std::array<void (*)(Component&), kMostTimed>{&stop<I>...};
  }(std::make_index_sequence<kMostTimed>());
  timed_.clear();
  operations_.clear();
  for (const PowerUp& p : table) {
    if (!p.timed) continue;
    if (timed_.size() == kMostTimed) {
      std::fprintf(stderr, "fatal: more than %zu timed power-ups\n", kMostTimed);
      std::abort();
    }
    // Both lists grow together, so the size before the push is the index this stop will read: the
    // third timed row gets stop<2>.
    operations_.push_back(Operation{p.timed->stopOperation, kStops[timed_.size()]});
    timed_.push_back(p.timed);
  }
}

void PlayerPowerManager::restart(const char* stopOperation) {
  int seconds = 0;
  for (const TimedPowerUp* t : timed_) {
    if (std::string_view(t->stopOperation) == stopOperation) seconds = t->seconds();
  }
  // Without the cancel, the stop left from an earlier pickup could end the renewed effect too
  // soon.
  cancelInvoke(stopOperation);
  invoke(stopOperation, static_cast<float>(seconds));
}

// The coins just ahead of the falling runner are still within its reach; once it stands on the
// ground, none of the trail is.
void PlayerPowerManager::Landed() {
  if (isJetPackJustTurnedOff) UpperCoinsScript::instance->clearTrail();
  isJetPackJustTurnedOff = false;
}
