// Shows and hides one panel of a menu, for the buttons that open and close it.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/game_object.h"

class PanelToggle : public Component {
 public:
  COMPONENT(PanelToggle)
  OPERATIONS(Open, Close)
  void Open() { panel->setActive(true); }
  void Close() { panel->setActive(false); }

  GameObject* panel = nullptr;
};

// Hides what the panels cover (the menu's own buttons) while any of them is open, so an open panel
// never shows buttons through it nor lets them take a click.
class PanelCover : public Component {
 public:
  COMPONENT(PanelCover)
  void lateUpdate() override {
    bool open = std::any_of(panels.begin(), panels.end(), [](const GameObject* p) { return p->activeSelf(); });
    covered->setActive(!open);
  }

  GameObject* covered = nullptr;
  std::vector<GameObject*> panels;
};
