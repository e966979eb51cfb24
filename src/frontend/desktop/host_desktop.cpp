// The desktop's side of the GLFW window: EGL, GLFW's mouse, xdg-open for links, a quiet ALSA.
#include "frontend/glfw/host.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

extern char** environ;

namespace {
WindowEvents& eventsOf(GLFWwindow* w) { return *static_cast<WindowEvents*>(glfwGetWindowUserPointer(w)); }

// GLFW counts y down from the top in window coordinates; the game counts framebuffer pixels up.
Vec2 toScreen(GLFWwindow* w, double x, double y) {
  int ww = 1, wh = 1;
  glfwGetWindowSize(w, &ww, &wh);
  Vec2 size = eventsOf(w).framebufferSize();
  float sx = size.x / static_cast<float>(ww > 1 ? ww : 1);
  float sy = size.y / static_cast<float>(wh > 1 ? wh : 1);
  return Vec2{static_cast<float>(x) * sx, size.y - static_cast<float>(y) * sy};
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

namespace host {
void windowHints() { glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API); }

void listen(GLFWwindow* window, WindowEvents&) {
  glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_LEFT) eventsOf(w).mouseButton(action == GLFW_PRESS);
  });
  glfwSetCursorPosCallback(window, [](GLFWwindow* w, double x, double y) { eventsOf(w).mouseMoved(toScreen(w, x, y)); });
}

// Reaps the xdg-open processes that have finished.
void afterFrame() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool canQuit() { return true; }

// The address goes to xdg-open as one argument; no shell ever sees it.
void openUrl(std::string_view url) {
  std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "[warning] could not start xdg-open for %s\n", address.c_str());
  }
}

// Without a sound card, OpenAL Soft writes its own "AL lib: (EE)" lines and the ALSA library it
// loads writes a dozen "ALSA lib" lines; the one warning of the sound device says what a player
// needs. OpenAL reads its log level at its first call; ALSA's handler is set on the library OpenAL
// will load, which stays loaded for it.
void quietSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}
}  // namespace host
