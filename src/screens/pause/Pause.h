// The pause of a run: freezes it by the time scale alone; the run stays Playing. The orb offer
// freezes the run too, so the run moves only while neither the pause nor the offer is open.
#pragma once

#include "platform/game_object.h"
#include "platform/instance.h"

class Input;

class Pause : public Component {
 public:
  // The time scale of the run: 0 while it is paused or the orb offer is open, else 1. Every step
  // that pauses, resumes, opens or closes the offer ends with this.
  static void applyFreeze(const Component& caller);

  PUBLISHED_COMPONENT(Pause)
  OPERATIONS(OyunuDuraklat, OyunuDevamEttir)
  void snapshot(FieldWriter& out) const override { WRITE_FIELD(out, isPaused); }
  // What stops a run in a frame: the app went to the background, or the screen turned between
  // sideways and upright (the player's hands are busy with the phone, not the run).
  static bool interrupted(const Input& input);
  // A run that goes to the background, or whose screen turns, pauses itself, as a phone game does.
  void update() override;
  void OyunuDuraklat();
  void OyunuDevamEttir();

  GameObject* pauseButton = nullptr;
  GameObject* playButton = nullptr;
  bool isPaused = false;
};
