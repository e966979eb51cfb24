// What a screen reader says: the words of the button the focus ring moves to, and the changes of
// the run a player must hear (started, paused, over with its score). The front end gives them to
// the platform's reader (the page's live region) in the player's language; the snapshot keeps the
// game's own words and the trace does not record them.
#pragma once

#include <string>

#include "core/Game.h"
#include "platform/component.h"

class Button;

class Announcer : public Component {
 public:
  COMPONENT(Announcer)
  void snapshot(FieldWriter& out) const override;
  // The run as the scene finds it: a state it did not see come is no news.
  void awake() override;
  // After every other step, so it tells the frame's outcome.
  void lateUpdate() override;

 private:
  // Says the run's news, the button's name or both, each worded in the player's language.
  void say(std::string_view news, std::string_view name);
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
  std::string said_;  // the last words given to the reader, in the game's own words
};

void addAnnouncer(World& world);

// How a screen reader names a button: its words, or for a button with only an icon the icon's name
// ("icon-close" is "Close"), in the game's own words.
std::string spokenName(const Button& button);
