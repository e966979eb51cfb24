// What a screen reader says: the words of the button the focus ring moves to, and the changes of
// the run a player must hear (started, paused, over with its score). The front end gives them to
// the platform's reader (the page's live region); the trace does not record them.
#pragma once

#include <string>

#include "core/Game.h"
#include "platform/component.h"

class Button;

class Announcer : public Component {
 public:
  COMPONENT(Announcer)
  void snapshot(FieldWriter& out) const override;
  // After every other step, so it tells the frame's outcome.
  void lateUpdate() override;

 private:
  void say(std::string words);
  void sayOfRun(std::string words);
  void sayFocus();
  void sayRun();

  // A change of the run is said again before the focus's words that follow it within this many
  // frames (the pause menu's ring), so the reader does not drop it for them.
  static constexpr int kRunWordsFrames = 30;

  const Button* focused_ = nullptr;
  std::string runWords_;
  int runWordsLeft_ = 0;
  GameState state_ = GameState::None;
  bool paused_ = false;
  std::string said_;  // the last words given to the reader
};

void addAnnouncer(World& world);

// How a screen reader names a button: its words, or for a button with only an icon the icon's name
// ("icon-close" is "Close").
std::string spokenName(const Button& button);
