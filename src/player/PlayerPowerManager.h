// The state of the timed power-ups, magnet and jetpack.
#pragma once

#include <span>

#include "core/power_ups.h"
#include "platform/component.h"
#include "platform/instance.h"

class PlayerPowerManager : public Component {
 public:
  PUBLISHED_COMPONENT(PlayerPowerManager)
  void snapshot(FieldWriter& out) const override {
    WRITE_FIELD(out, isMagnetEnabled);
    WRITE_FIELD(out, isJetpackEnabled);
    WRITE_FIELD(out, isJetPackJustTurnedOff);
  }
  OPERATIONS(DisableMagnet, DisableJetPack)

  // Each enable restarts its effect's full time: its row's seconds of scaled time.
  void EnableMagnet();
  void EnableJetPack();
  void DisableJetPack();
  // The runner touched the ground after a jump or a flight: a flight's trail goes back to its pool.
  void Landed();

  // The power-up table, whose timed rows say how long each lasts; wired by the run scene.
  std::span<const PowerUp> powerUps;
  bool isMagnetEnabled = false;
  bool isJetpackEnabled = false;
  bool isJetPackJustTurnedOff = false;

 private:
  void DisableMagnet();
  // Cancels the stop operation's call and calls it again its power-up's seconds from now.
  void restart(const char* stopOperation);
};
