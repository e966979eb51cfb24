// The desktop front end: a GLFW window with an OpenGL ES 3 context. It draws the runtime's scene,
// turns keys, mouse drags and clicks into the runtime's input, and runs the frame loop on real time
// or, for a script, one fixed step per frame. F3 shows and hides the developer overlay.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Runtime;

struct WindowOptions {
  int frames = -1;          // quit after this many frames; -1 runs until the window closes
  std::string screenshot;   // PNG of the last frame, when set
  std::vector<std::pair<int, std::string>> screenshotsAt;  // PNG of frame N
  bool stats = false;       // print frames per second, draw calls and CPU time each second
  bool developerOverlay = false;  // start with the developer overlay shown; F3 shows and hides it
};

class Window {
 public:
  Window(Runtime& runtime, WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with a message on standard error when no window could be opened.
  bool open();
  // Runs one frame of `dt` seconds and draws it; false once the window was closed.
  bool frame(double dt);
  // Real time until the window closes, the game quits or the frame limit is reached.
  void run();
  // True once a requested screenshot could not be written (the message is on standard error).
  bool screenshotFailed() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
