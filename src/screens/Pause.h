// The pause of a run: freezes it by the time scale alone; the run stays Playing.
#pragma once

#include "platform/game_object.h"

class Pause : public Component {
 public:
  static Pause* instance;
  const char* className() const override { return "Pause"; }
  std::span<const Operation> operations() const override;
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
  // A run that goes to the background pauses itself, as a phone game does.
  void update() override;
  void OyunuDuraklat();
  void OyunuDevamEttir();

  GameObject* pauseButton = nullptr;
  GameObject* playButton = nullptr;
};

// A button that opens a web address in the system's browser.
class OpenURL : public Component {
 public:
  const char* className() const override { return "OpenURL"; }
  std::span<const Operation> operations() const override;
  void OpenURLOnClick();

  std::string websiteAddress;
};
