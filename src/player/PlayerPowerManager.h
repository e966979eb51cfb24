// The timed power-ups: their named stops, one for each timed row of the power-up table, and the
// magnet's and the jetpack's own effect.
#pragma once

#include <span>
#include <vector>

#include "core/power_up.h"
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
  // One for each timed power-up, named as its row says: its stop, after which the track may place
  // another power-up.
  std::span<const Operation> operations() const override { return operations_; }

  // Each enable restarts its effect's full time: its row's seconds of scaled time.
  void EnableMagnet();
  void DisableMagnet();
  void EnableJetPack();
  void DisableJetPack();
  // The runner touched the ground after a jump or a flight: a flight's trail goes back to its pool.
  void Landed();

  // The power-up table, whose timed rows give the operations and how long each lasts; wired by
  // the run scene.
  void use(std::span<const PowerUp> table);
  // Cancels a timed power-up's stop and calls it again its row's seconds from now.
  void restart(const char* stopOperation);

  bool isMagnetEnabled = false;
  bool isJetpackEnabled = false;
  bool isJetPackJustTurnedOff = false;

 private:
  template <size_t I>
  static void stop(Component& power);

  std::vector<const TimedPowerUp*> timed_;
  std::vector<Operation> operations_;
};
