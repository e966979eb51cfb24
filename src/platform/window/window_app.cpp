// GLFW window, input translation and the real-time frame loop.
#include "platform/window/window_app.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>
#include <stb_image_write.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window/gl_renderer.h"
#include "platform/window/openal_audio.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace {
// A stall (a dragged window, a breakpoint) must not move the runner through an obstacle in one step.
constexpr double kMaxFrameTime = 0.1;
// A press that moves further than this is a swipe, not a click.
constexpr float kClickSlop = 20;

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// Browsers start sound only after a touch or a click.
EM_JS(void, resumeAudio, (), {
  if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state !== "running") AL.currentCtx.audioCtx.resume();
});
// clang-format on
#endif

struct DesktopServices final : AppServices {
  OpenAlAudio audio;

#ifdef __EMSCRIPTEN__
  void openUrl(std::string_view url) override { openInNewTab(std::string(url).c_str()); }
  bool canQuit() const override { return false; }
#else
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
#endif
  void playSound(const AudioSource& source) override { audio.play(source); }
  void stopSound(const AudioSource& source) override { audio.stop(source); }
};

// The CPU time this thread has used; a browser offers only the wall clock.
double threadCpuSeconds() {
#ifdef __EMSCRIPTEN__
  return emscripten_get_now() / 1000.0;
#else
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#endif
}

void onError(int code, const char* message) { std::fprintf(stderr, "glfw error %d: %s\n", code, message); }

bool saveScreenshot(const std::string& path, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  stbi_flip_vertically_on_write(1);
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) return true;
  std::fprintf(stderr, "lanedash: cannot write the screenshot %s\n", path.c_str());
  return false;
}
}  // namespace

struct Window::Impl {
  Runtime& rt;
  WindowOptions options;
  GLFWwindow* window = nullptr;
  std::unique_ptr<GlRenderer> renderer = std::make_unique<GlRenderer>();
  bool contextLost = false;
  bool screenshotFailed = false;
  DesktopServices services;
  PointerState pointer;
  Vec2 pressedAt{0, 0};
  Button* pressed = nullptr;
  int width = 1280, height = 720, frameCount = 0;
  bool focused = true;
  // Statistics of the last second.
  double statsStart = 0, cpuSeconds = 0, stepSeconds = 0, buildSeconds = 0;
  int statsFrames = 0, drawCalls = 0;

  Impl(Runtime& runtime, WindowOptions o) : rt(runtime), options(std::move(o)) {}

  static Impl& of(GLFWwindow* w) { return *static_cast<Impl*>(glfwGetWindowUserPointer(w)); }

  // GLFW counts y down from the top in window coordinates; the game counts framebuffer pixels up.
  Vec2 toScreen(double x, double y) const {
    int ww = 1, wh = 1;
    glfwGetWindowSize(window, &ww, &wh);
    float sx = static_cast<float>(width) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(height) / static_cast<float>(std::max(wh, 1));
    return Vec2{static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy};
  }

  void key(int key, int action) {
    if (action != GLFW_PRESS) return;
    if (key == GLFW_KEY_F3) {
      options.developerOverlay = !options.developerOverlay;
      return;
    }
    static constexpr std::pair<int, Key> kKeys[] = {
        {GLFW_KEY_W, Key::W},       {GLFW_KEY_A, Key::A},         {GLFW_KEY_S, Key::S},
        {GLFW_KEY_D, Key::D},       {GLFW_KEY_UP, Key::Up},       {GLFW_KEY_DOWN, Key::Down},
        {GLFW_KEY_LEFT, Key::Left}, {GLFW_KEY_RIGHT, Key::Right}, {GLFW_KEY_ESCAPE, Key::Escape}};
    for (auto [glfwKey, k] : kKeys) {
      if (glfwKey == key) rt.input().pressKey(k);
    }
  }

  // A mouse drag is the first finger; a press and release on one button without a swipe clicks it.
  void mouseButton(int button, int action) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    pointer.down = action == GLFW_PRESS;
    if (rt.ads().onScreen()) {
      if (!pointer.down && FrameBuilder::onAdCloseButton(pointer.position, width, height)) rt.ads().close();
      return;
    }
    rt.input().touch(0, pointer.down ? TouchPhase::Began : TouchPhase::Ended, pointer.position);
    if (pointer.down) {
      pressedAt = pointer.position;
      pressed = FrameBuilder::buttonAt(rt, pointer.position, width, height);
      return;
    }
    Button* released = FrameBuilder::buttonAt(rt, pointer.position, width, height);
    if (pressed && released == pressed && glm::distance(pressedAt, pointer.position) <= kClickSlop) pressed->press();
    pressed = nullptr;
  }

  void cursor(double x, double y) {
    pointer.position = toScreen(x, y);
    if (pointer.down && !rt.ads().onScreen()) rt.input().touch(0, TouchPhase::Moved, pointer.position);
  }

  bool open() {
    glfwSetErrorCallback(onError);
    if (!glfwInit()) {
      std::fputs("lanedash: cannot open a window (is there a display? try --headless)\n", stderr);
      return false;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
#ifndef __EMSCRIPTEN__
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
#endif
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_SAMPLES, 4);
    window = glfwCreateWindow(1280, 720, "lanedash", nullptr, nullptr);
    if (!window) {
      std::fputs("lanedash: cannot create an OpenGL ES 3 window\n", stderr);
      return false;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    std::string error;
    if (!renderer->init(error)) {
      std::fprintf(stderr, "lanedash: %s\n", error.c_str());
      return false;
    }
    rt.setAppServices(&services);
    glfwSetWindowUserPointer(window, this);
    glfwSetKeyCallback(window, [](GLFWwindow* w, int k, int, int action, int) { of(w).key(k, action); });
    glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int b, int action, int) { of(w).mouseButton(b, action); });
    glfwSetCursorPosCallback(window, [](GLFWwindow* w, double x, double y) { of(w).cursor(x, y); });
    glfwSetWindowFocusCallback(window, [](GLFWwindow* w, int focused) { of(w).focused = focused != 0; });
    // Asking for the size each frame would be a round trip to the display server.
    glfwGetFramebufferSize(window, &width, &height);
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int fw, int fh) {
      of(w).width = fw;
      of(w).height = fh;
    });
#ifdef __EMSCRIPTEN__
    listenToTheBrowser();
#endif
    statsStart = glfwGetTime();
    return true;
  }

#ifdef __EMSCRIPTEN__
  // Fingers on the canvas are the runtime's touches; the first one also presses buttons, like the
  // mouse. A hidden tab is a phone game in the background: the run pauses at once and the sound goes.
  void listenToTheBrowser() {
    auto onTouch = [](int type, const EmscriptenTouchEvent* e, void* self) -> EM_BOOL {
      static_cast<Impl*>(self)->touch(type, *e);
      return EM_TRUE;
    };
    emscripten_set_touchstart_callback("#canvas", this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback("#canvas", this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback("#canvas", this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback("#canvas", this, EM_TRUE, onTouch);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
      static_cast<Impl*>(self)->visibility(e->hidden != 0);
      return EM_TRUE;
    });
    emscripten_set_mousedown_callback("#canvas", nullptr, EM_FALSE, [](int, const EmscriptenMouseEvent*, void*) -> EM_BOOL {
      resumeAudio();
      return EM_FALSE;
    });
    // A lost context (a phone reclaiming the GPU) stops the drawing; the game runs on, and the
    // restored context gets every GL object made anew.
    emscripten_set_webglcontextlost_callback("#canvas", this, EM_TRUE, [](int, const void*, void* self) -> EM_BOOL {
      static_cast<Impl*>(self)->contextLost = true;
      return EM_TRUE;
    });
    emscripten_set_webglcontextrestored_callback("#canvas", this, EM_TRUE, [](int, const void*, void* self) -> EM_BOOL {
      Impl& w = *static_cast<Impl*>(self);
      std::string error;
      w.renderer = std::make_unique<GlRenderer>();
      w.contextLost = !w.renderer->init(error);
      if (w.contextLost) std::fprintf(stderr, "lanedash: %s\n", error.c_str());
      return EM_TRUE;
    });
  }

  void touch(int type, const EmscriptenTouchEvent& e) {
    double cssWidth = 1, cssHeight = 1;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    for (int i = 0; i < e.numTouches; ++i) {
      const EmscriptenTouchPoint& t = e.touches[i];
      if (!t.isChanged) continue;
      Vec2 at{static_cast<float>(t.targetX * width / cssWidth), static_cast<float>(height - t.targetY * height / cssHeight)};
      TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? TouchPhase::Began
                         : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                         : type == EMSCRIPTEN_EVENT_TOUCHEND  ? TouchPhase::Ended
                                                              : TouchPhase::Canceled;
      if (phase == TouchPhase::Ended) resumeAudio();
      if (t.identifier == firstFinger_ || (firstFinger_ < 0 && phase == TouchPhase::Began)) {
        firstFinger_ = phase == TouchPhase::Ended || phase == TouchPhase::Canceled ? -1 : t.identifier;
        pointer.position = at;
        if (phase != TouchPhase::Moved) {
          mouseButton(GLFW_MOUSE_BUTTON_LEFT, phase == TouchPhase::Began ? GLFW_PRESS : GLFW_RELEASE);
          continue;
        }
      }
      if (!rt.ads().onScreen()) rt.input().touch(t.identifier, phase, at);
    }
  }

  void visibility(bool hidden) {
    focused = !hidden;
    services.audio.mute(hidden);
    if (!hidden) return;
    rt.input().setInBackground();
    rt.step(0);
  }

  long firstFinger_ = -1;
#endif

  bool frame(double dt) {
    glfwPollEvents();
    if (glfwWindowShouldClose(window)) return false;
    // Going to the background, as a phone game does when another app comes up.
    if (!focused) rt.input().setInBackground();
    double start = threadCpuSeconds();
    rt.step(dt);
    double stepped = threadCpuSeconds();
    FrameStats stats;
    if (!contextLost) {
      renderer->layout(rt, width, height, pointer, options.developerOverlay);
      buildSeconds += threadCpuSeconds() - stepped;
      stats = renderer->draw(width, height);
    }
    cpuSeconds += threadCpuSeconds() - start;
    stepSeconds += stepped - start;
    drawCalls += stats.drawCalls;
    ++statsFrames;
    for (const auto& [at, path] : options.screenshotsAt) {
      if (at == frameCount && !saveScreenshot(path, width, height)) screenshotFailed = true;
    }
    bool last = options.frames >= 0 && frameCount + 1 == options.frames;
    if (last && !options.screenshot.empty() && !saveScreenshot(options.screenshot, width, height)) screenshotFailed = true;
    glfwSwapBuffers(window);
#ifndef __EMSCRIPTEN__
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
#endif
    ++frameCount;
    printStats();
    return true;
  }

  void printStats() {
    double now = glfwGetTime();
    if (!options.stats || now - statsStart < 1.0) return;
    double frames = std::max(statsFrames, 1);
    // CPU time of this thread: a software rasteriser's own threads (the GPU's work) are not in it.
    std::printf("fps %.1f  draw calls %.1f  cpu %.3f ms/frame (game %.3f, layout %.3f, gl %.3f)\n",
                statsFrames / (now - statsStart), drawCalls / frames, 1000.0 * cpuSeconds / frames,
                1000.0 * stepSeconds / frames, 1000.0 * buildSeconds / frames,
                1000.0 * (cpuSeconds - stepSeconds - buildSeconds) / frames);
    std::fflush(stdout);
    statsStart = now;
    statsFrames = drawCalls = 0;
    cpuSeconds = stepSeconds = buildSeconds = 0;
  }

  void run() {
    double previous = glfwGetTime();
    while (!rt.quitRequested() && (options.frames < 0 || frameCount < options.frames)) {
      double now = glfwGetTime();
      double dt = std::clamp(now - previous, 0.0, kMaxFrameTime);
      previous = now;
      if (!frame(dt)) break;
    }
  }

  ~Impl() {
    rt.setAppServices(nullptr);
    if (window) glfwDestroyWindow(window);
    glfwTerminate();
  }
};

Window::Window(Runtime& runtime, WindowOptions options) : impl_(std::make_unique<Impl>(runtime, std::move(options))) {}
Window::~Window() = default;
bool Window::open() { return impl_->open(); }
bool Window::frame(double dt) { return impl_->frame(dt); }
bool Window::screenshotFailed() const { return impl_->screenshotFailed; }
void Window::run() { impl_->run(); }
