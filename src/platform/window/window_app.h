// The desktop front end: a GLFW window with an OpenGL ES 3 context, driving the frame loop on real time.
#pragma once

#include <string>

class Runtime;

struct WindowOptions {
  int frames = -1;          // quit after this many frames; -1 runs until the window closes
  std::string screenshot;   // PNG of the last frame, when set
};

// 0 when the window closed or the game quit; 2 when no window could be opened.
int runWindow(Runtime& runtime, const WindowOptions& options);
