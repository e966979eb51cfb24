// The tap-to-start control.
#pragma once

#include "platform/component.h"

class GameStart : public Component {
 public:
  const char* className() const override { return "GameStart"; }
  std::span<const Operation> operations() const override {
    static constexpr Operation ops[] = {{"OyunuBaslat", &callOperation<GameStart, &GameStart::OyunuBaslat>}};
    return ops;
  }
  void OyunuBaslat();
};
