// Shows and hides one panel of a menu, for the buttons that open and close it.
#pragma once

#include "platform/game_object.h"

class PanelToggle : public Component {
 public:
  const char* className() const override { return "PanelToggle"; }
  std::span<const Operation> operations() const override {
    static constexpr Operation ops[] = {{"Open", &callOperation<PanelToggle, &PanelToggle::Open>},
                                        {"Close", &callOperation<PanelToggle, &PanelToggle::Close>}};
    return ops;
  }
  void Open() { panel->setActive(true); }
  void Close() { panel->setActive(false); }

  GameObject* panel = nullptr;
};
