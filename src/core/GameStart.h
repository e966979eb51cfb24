// The tap-to-start control: a press anywhere on the pre-run screen, or Space, Enter, W, Up or the
// pad's A while nothing covers it.
#pragma once

#include "platform/component.h"

class GameStart : public Component {
 public:
  const char* className() const override { return "GameStart"; }
  std::span<const Operation> operations() const override {
    static constexpr Operation ops[] = {OPERATION(GameStart, OyunuBaslat)};
    return ops;
  }
  void update() override;
  void OyunuBaslat();
};
