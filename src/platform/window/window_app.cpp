// GLFW window, input translation and the real-time frame loop.
#include "platform/window/window_app.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>
#include <spawn.h>
#include <stb_image_write.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime.h"

extern char** environ;

namespace {
// A stall (a dragged window, a breakpoint) must not move the runner through an obstacle in one step.
constexpr double kMaxFrameTime = 0.1;

struct DesktopServices final : AppServices {
  // The address goes to xdg-open as one argument; no shell ever sees it.
  void openUrl(std::string_view url) override {
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
      std::fprintf(stderr, "[warning] could not start xdg-open for %s\n", address.c_str());
    }
  }
};

struct WindowState {
  Runtime* runtime = nullptr;
  bool mouseDown = false;
  int height = 720;
};

Vec2 toScreen(const WindowState& s, double x, double y) {
  // GLFW counts y down from the top; the game counts it up from the bottom.
  return Vec2{static_cast<float>(x), static_cast<float>(s.height - y)};
}

void onKey(GLFWwindow* w, int key, int, int action, int) {
  if (action != GLFW_PRESS) return;
  auto* s = static_cast<WindowState*>(glfwGetWindowUserPointer(w));
  Input& in = s->runtime->input();
  switch (key) {
    case GLFW_KEY_W: in.pressKey(Key::W); break;
    case GLFW_KEY_A: in.pressKey(Key::A); break;
    case GLFW_KEY_S: in.pressKey(Key::S); break;
    case GLFW_KEY_D: in.pressKey(Key::D); break;
    case GLFW_KEY_UP: in.pressKey(Key::Up); break;
    case GLFW_KEY_DOWN: in.pressKey(Key::Down); break;
    case GLFW_KEY_LEFT: in.pressKey(Key::Left); break;
    case GLFW_KEY_RIGHT: in.pressKey(Key::Right); break;
    case GLFW_KEY_ESCAPE: in.pressKey(Key::Escape); break;
    default: break;
  }
}

void onMouseButton(GLFWwindow* w, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  auto* s = static_cast<WindowState*>(glfwGetWindowUserPointer(w));
  double x = 0, y = 0;
  glfwGetCursorPos(w, &x, &y);
  s->mouseDown = action == GLFW_PRESS;
  // A mouse drag is the first finger.
  s->runtime->input().touch(0, s->mouseDown ? TouchPhase::Began : TouchPhase::Ended, toScreen(*s, x, y));
}

void onCursor(GLFWwindow* w, double x, double y) {
  auto* s = static_cast<WindowState*>(glfwGetWindowUserPointer(w));
  if (s->mouseDown) s->runtime->input().touch(0, TouchPhase::Moved, toScreen(*s, x, y));
}

void onError(int code, const char* message) { std::fprintf(stderr, "glfw error %d: %s\n", code, message); }

void render(Runtime& rt, int width, int height) {
  glViewport(0, 0, width, height);
  // Sky toward the horizon; the 3D scene and UI are drawn over it.
  float shade = rt.sceneIndex() == 2 ? 0.55f : 0.35f;
  glClearColor(0.35f, shade, 0.85f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
void saveScreenshot(const std::string& path, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
    std::fprintf(stderr, "lanedash: cannot write the screenshot %s\n", path.c_str());
  }
}
}  // namespace

int runWindow(Runtime& runtime, const WindowOptions& options) {
  glfwSetErrorCallback(onError);
  if (!glfwInit()) {
    std::fputs("lanedash: cannot open a window (is there a display? try --headless)\n", stderr);
    return 2;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWwindow* window = glfwCreateWindow(1280, 720, "lanedash", nullptr, nullptr);
  if (!window) {
    glfwTerminate();
    std::fputs("lanedash: cannot create an OpenGL ES 3 window\n", stderr);
    return 2;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);

  DesktopServices services;
  runtime.setAppServices(&services);
  WindowState state;
  state.runtime = &runtime;
  glfwSetWindowUserPointer(window, &state);
  glfwSetKeyCallback(window, onKey);
  glfwSetMouseButtonCallback(window, onMouseButton);
  glfwSetCursorPosCallback(window, onCursor);

  double previous = glfwGetTime();
  for (int frame = 0; !glfwWindowShouldClose(window) && !runtime.quitRequested(); ++frame) {
    if (options.frames >= 0 && frame >= options.frames) break;
    glfwPollEvents();
    double now = glfwGetTime();
    double dt = std::clamp(now - previous, 0.0, kMaxFrameTime);
    previous = now;
    int width = 0, height = 0, windowWidth = 0;
    glfwGetWindowSize(window, &windowWidth, &state.height);
    glfwGetFramebufferSize(window, &width, &height);
    runtime.step(dt);
    render(runtime, width, height);
    bool last = options.frames >= 0 && frame + 1 == options.frames;
    if (last && !options.screenshot.empty()) saveScreenshot(options.screenshot, width, height);
    glfwSwapBuffers(window);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
  runtime.setAppServices(nullptr);
  glfwDestroyWindow(window);
  glfwTerminate();
  runtime.trace().flush();
  return 0;
}
