// The desktop front end: a GLFW window with an OpenGL ES 3 context (in the browser, a canvas with
// WebGL 2). It queues keys, pad buttons, fingers, mouse drags, focus and size changes as input
// events, steps the game at its fixed step as many times as the clock asks, and draws each frame
// blended between the last two steps. F3 shows and hides the developer overlay.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LookTable;
class Runtime;

struct WindowOptions {
  int frames = -1;          // quit after this many frames; -1 runs until the window closes
  std::string screenshot;   // PNG of the last frame, when set
  std::vector<std::pair<int, std::string>> screenshotsAt;  // PNG of frame N
  bool stats = false;       // print frames per second, draw calls and CPU time each second
  bool developerOverlay = false;  // start with the developer overlay shown; F3 shows and hides it
  int fps = 60;             // game steps a second
  int clockHz = 0;          // a clock of exactly this many frames a second in place of real time
  int width = 1280, height = 720;  // the window's size at the start, in screen units
  std::function<void()> beforeStep;  // called before each game step: an autopilot's input
};

class Window {
 public:
  // `looks` is the game's look table, which outlives the window.
  Window(Runtime& runtime, const LookTable& looks, WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with a message on standard error when no window could be opened.
  bool open();
  // One drawn frame `seconds` after the last (at most a quarter of a second counts: FrameClock): the
  // game steps the whole steps that time holds, then the frame is drawn. False once the window was
  // closed.
  bool frame(double seconds);
  // One game step, for a script: the frames the clock passes on the way are drawn. False once
  // the window was closed.
  bool step();
  // Draws the frame a script's last steps belong to.
  void finish();
  // Frames on the clock until the window closes, the game quits or the frame limit is reached.
  void run();
  // True once a requested screenshot could not be written (the message is on standard error).
  bool screenshotFailed() const;
  // The share of the screen's width and height the scene is drawn at now.
  float renderScale() const;
  // The platform holds the game (its own ad is on screen, or it paused the app): the frames go on
  // drawing, but the game does not step, no time passes for it, it is silent and it hears none of
  // the player's input; a run finds itself in the background when it steps again.
  void hold(bool held);
  // The platform's own sound switch: off, the game is silent whatever its settings say.
  void allowSound(bool allowed);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
