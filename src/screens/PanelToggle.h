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

// One panel at a time: a panel that opens closes the others of the list, whatever opened it (its
// own button, a tab, a bound operation of another component).
class OnePanelAtATime : public Component {
 public:
  COMPONENT(OnePanelAtATime)
  void lateUpdate() override {
    GameObject* opened = nullptr;
    for (size_t i = 0; i < panels.size(); ++i) {
      bool open = panels[i]->activeSelf();
      if (open && !wasOpen_[i]) opened = panels[i];
    }
    for (size_t i = 0; i < panels.size(); ++i) {
      if (opened && panels[i] != opened) panels[i]->setActive(false);
      wasOpen_[i] = panels[i]->activeSelf();
    }
  }
  void add(GameObject& panel) {
    panels.push_back(&panel);
    wasOpen_.push_back(panel.activeSelf());
  }

  std::vector<GameObject*> panels;

 private:
  std::vector<bool> wasOpen_;
};
