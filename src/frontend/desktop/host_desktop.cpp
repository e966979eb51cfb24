// The desktop's side of the GLFW window: EGL, GLFW's mouse, xdg-open for links, a quiet ALSA.
#include "frontend/glfw/host.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <malloc.h>
#include <spawn.h>
#include <stb_image_write.h>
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

// The framebuffer, at the monitor's scale: a high-DPI screen shows the UI at the same size.
void reportSize(GLFWwindow* w, int width, int height) {
  float sx = 1, sy = 1;
  glfwGetWindowContentScale(w, &sx, &sy);
  eventsOf(w).resized(width, height, Viewport{Vec2{static_cast<float>(width), static_cast<float>(height)}, sx});
}

// The window's place and size before it went full screen.
int windowed[4] = {0, 0, 1280, 720};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::string utf8Of(unsigned int c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xc0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xe0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    s += static_cast<char>(0xf0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (c & 0x3f));
  }
  return s;
}
}  // namespace

namespace host {
// Mesa's software pipeline takes a block of memory for the vertices of each draw and gives it
// back; by default glibc returns such a block to the kernel (its trim and sliding mmap thresholds),
// and taking the pages again cost more than the draws themselves. Freed memory is kept instead.
void windowHints() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
}

// The size is reported when it changes: asking for it each frame would be a round trip to the
// display server. A desktop program may sound from the start.
void listen(GLFWwindow* window, WindowEvents& events) {
  events.soundAllowed();
  int width = 0, height = 0;
  glfwGetFramebufferSize(window, &width, &height);
  reportSize(window, width, height);
  glfwSetFramebufferSizeCallback(window, reportSize);
  glfwSetWindowContentScaleCallback(window, [](GLFWwindow* w, float, float) {
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(w, &fw, &fh);
    reportSize(w, fw, fh);
  });
  glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_LEFT) eventsOf(w).mouseButton(action == GLFW_PRESS);
  });
  glfwSetCursorPosCallback(window, [](GLFWwindow* w, double x, double y) { eventsOf(w).mouseMoved(toScreen(w, x, y)); });
  glfwSetCharCallback(window, [](GLFWwindow* w, unsigned int c) { eventsOf(w).typed(utf8Of(c)); });
}

void beforeFrame(GLFWwindow*, WindowEvents&) {}

// The whole primary monitor at its own mode, and back to the window as it was.
void toggleFullscreen(GLFWwindow* window) {
  if (glfwGetWindowMonitor(window)) {
    glfwSetWindowMonitor(window, nullptr, windowed[0], windowed[1], windowed[2], windowed[3], GLFW_DONT_CARE);
    return;
  }
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) return;
  glfwGetWindowPos(window, &windowed[0], &windowed[1]);
  glfwGetWindowSize(window, &windowed[2], &windowed[3]);
  glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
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

bool canOpenLinks() { return true; }

// The desktops' own settings for less motion are not read: the game's setting starts off there.
bool prefersReducedMotion() { return false; }

// The locale's variables in the order POSIX gives them weight; "C" and "POSIX" name no language.
std::string systemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string_view v(value);
    return v == "C" || v == "POSIX" || v.starts_with("C.") ? std::string() : std::string(v);
  }
  return {};
}
bool vibrates() { return false; }

void vibrate(int) {}

void announce(std::string_view) {}

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba) {
  stbi_flip_vertically_on_write(1);
  if (stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4)) return true;
  std::fprintf(stderr, "lanedash: cannot write the screenshot %s\n", path.c_str());
  return false;
}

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
