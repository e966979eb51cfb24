// The state of the two timed power-ups, magnet and jetpack.
#pragma once

#include "platform/component.h"

class PlayerPowerManager : public Component {
 public:
  static PlayerPowerManager* instance;

  const char* className() const override { return "PlayerPowerManager"; }
  void snapshot(FieldWriter& out) const override {
    WRITE_FIELD(out, isMagnetEnabled);
    WRITE_FIELD(out, isJetpackEnabled);
    WRITE_FIELD(out, isJetPackJustTurnedOff);
  }
  std::span<const Operation> operations() const override;
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Each enable restarts its effect's full time: its level's seconds of scaled time.
  void EnableMagnet();
  void EnableJetPack();
  void DisableJetPack();
  // The runner touched the ground after a jump or a flight: a flight's trail goes back to its pool.
  void Landed();

  // Seconds the magnet and the jetpack last, from their upgrade levels; wired by the run scene.
  int (*magnetSeconds)() = [] { return 0; };
  int (*jetPackSeconds)() = [] { return 0; };
  bool isMagnetEnabled = false;
  bool isJetpackEnabled = false;
  bool isJetPackJustTurnedOff = false;

 private:
  void DisableMagnet();
};
