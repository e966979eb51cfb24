// What the desktop and the browser do differently around the shared GLFW window, sound and links:
// desktop/host_desktop.cpp and browser/host_browser.cpp each define these for their platform.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/ui_layout.h"

struct GLFWwindow;
class Http;
class HttpTransport;

// The window's side of what a host reports: the mouse, fingers, a hidden page, a lost context.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual Vec2 framebufferSize() const = 0;
  // The framebuffer is now `width` x `height` pixels, of the screen described by `screen`.
  virtual void resized(int width, int height, const Viewport& screen) = 0;
  virtual void mouseAt(Vec2 at) = 0;     // framebuffer pixels, y up; no event of its own
  virtual void mouseMoved(Vec2 at) = 0;  // a drag when the button is down
  virtual void mouseButton(bool down) = 0;
  virtual void finger(int id, TouchPhase phase, Vec2 at) = 0;
  virtual void hidden(bool hidden) = 0;
  virtual void contextLost() = 0;
  virtual void contextRestored() = 0;
  // The game may sound from now on: at once on the desktop; in a browser, which keeps a page
  // silent until a gesture, at each touch, click or key (the first opens the sound device).
  virtual void soundAllowed() = 0;
  // Text typed into the field that takes it; a deleted character is Backspace.
  virtual void typed(std::string_view text) = 0;
  virtual void erased() = 0;
  // A field takes text now: a host with no keyboard of its own (a phone's page) shows one.
  virtual bool takesText() const = 0;
};

namespace host {
// Window hints beyond the OpenGL ES 3 context both platforms ask for, and what the platform's GL
// needs before there is a context.
void windowHints();
// Starts reporting the pointer, fingers and page events of `window` to `events`; the window's user
// pointer is `events`. The first size is reported before it returns.
void listen(GLFWwindow* window, WindowEvents& events);
// Called before each frame's events are read.
void beforeFrame(GLFWwindow* window, WindowEvents& events);
// F11 and Alt+Enter: full screen and back, where the platform lets a key do it.
void toggleFullscreen(GLFWwindow* window);
// Called once a frame has been shown.
void afterFrame();
// The CPU time this thread has used, where the platform can tell it (else the wall clock).
double threadCpuSeconds();
bool canQuit();
// Whether the game may send the player out of it (a web portal may forbid any link away).
bool canOpenLinks();
// Whether the platform asks apps for less motion (a browser's prefers-reduced-motion).
bool prefersReducedMotion();
// The browser's or the system's language, as a code such as "de-DE" or "tr_TR.UTF-8"; empty when
// it tells none.
std::string systemLanguage();
// Whether the device can vibrate (a phone or tablet whose browser offers it), and a vibration.
bool vibrates();
void vibrate(int milliseconds);
// Words for a screen reader, where the platform has one the game can reach (the page's live region).
void announce(std::string_view words);
// Writes `rgba` (rows from the bottom up) as a PNG file; false, with a line on standard error,
// where it cannot (a page keeps no files).
bool writePng(const std::string& path, int width, int height, const unsigned char* rgba);
void openUrl(std::string_view url);
// Before the sound device opens: keeps the sound libraries' own diagnostics off standard error.
void quietSoundLibraries();
// The platform's way to the network, answering into `http`: the desktop's HTTP client on a thread
// of its own, the page's fetch. It must go before `http` does.
std::unique_ptr<HttpTransport> httpTransport(Http& http);
}  // namespace host
