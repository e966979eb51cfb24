// What a front end offers the runtime beyond drawing: the browser for links, a sound device, and
// the platform's preferences.
#pragma once

#include <string_view>

class AudioSource;
struct SoundVolume;

class AppServices {
 public:
  virtual ~AppServices() = default;
  // A browser tab cannot close itself.
  virtual bool canQuit() const { return true; }
  // Some web portals keep their players inside: no link out of the game.
  virtual bool canOpenLinks() const { return true; }
  // The platform asks apps for less motion (a browser's prefers-reduced-motion): the game's own
  // setting follows it until the player sets one.
  virtual bool prefersReducedMotion() const { return false; }
  // The device can vibrate (a phone's browser): the haptics setting is on until the player sets it.
  virtual bool vibrates() const { return false; }
  virtual void vibrate(int milliseconds) { (void)milliseconds; }
  // Words for the platform's screen reader (the page's live region), as plain text.
  virtual void announce(std::string_view words) { (void)words; }
  virtual void openUrl(std::string_view url) = 0;
  virtual void playSound(const AudioSource& source) = 0;
  virtual void stopSound(const AudioSource& source) = 0;
  // A sound of the presentation alone (an effect's), which the trace does not record.
  virtual void playCue(std::string_view clip) { (void)clip; }
  // A press of a shown, enabled button acted: the front end sounds the look table's press clip.
  virtual void buttonPressed() {}
  // The game's volume changed (and once when the services are attached).
  virtual void setVolume(const SoundVolume&) {}
};
