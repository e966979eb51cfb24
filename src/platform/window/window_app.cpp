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

#include "platform/gamepad.h"
#include "platform/runtime.h"
#include "platform/window/gl_renderer.h"
#include "platform/window/openal_audio.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace {
// A stall (a dragged window, a breakpoint) must not move the runner through an obstacle in one step.
constexpr double kMaxFrameTime = 0.1;
// A clock's whole steps are counted with this much room, so that sums of its exact intervals
// (1/144 s, say) land on the steps they add up to.
constexpr double kStepRoom = 1e-9;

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
  void setVolume(const SoundVolume& volume) override { audio.setVolume(volume); }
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
  PadPresses pad;
  int width = 1280, height = 720, frameCount = 0;
  double stepSeconds;
  // Time counted and not yet stepped; a frame has begun (its events polled, its time counted) and
  // is still to be drawn.
  double unstepped = 0;
  bool inFrame = false;
  bool closed = false;
  // Statistics of the last second.
  double statsStart = 0, cpuSeconds = 0, gameSeconds = 0, buildSeconds = 0;
  int statsFrames = 0, drawCalls = 0;

  Impl(Runtime& runtime, WindowOptions o) : rt(runtime), options(std::move(o)), stepSeconds(1.0 / options.fps) {}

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
        {GLFW_KEY_W, Key::W},         {GLFW_KEY_A, Key::A},           {GLFW_KEY_S, Key::S},
        {GLFW_KEY_D, Key::D},         {GLFW_KEY_UP, Key::Up},         {GLFW_KEY_DOWN, Key::Down},
        {GLFW_KEY_LEFT, Key::Left},   {GLFW_KEY_RIGHT, Key::Right},   {GLFW_KEY_ESCAPE, Key::Escape},
        {GLFW_KEY_ENTER, Key::Enter}, {GLFW_KEY_KP_ENTER, Key::Enter}, {GLFW_KEY_SPACE, Key::Space}};
    for (auto [glfwKey, k] : kKeys) {
      if (glfwKey == key) rt.input().pressKey(k);
    }
  }

  // The mouse held down is the first finger.
  void mouseButton(int button, int action) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    pointer.down = action == GLFW_PRESS;
    rt.input().touch(0, pointer.down ? TouchPhase::Began : TouchPhase::Ended, pointer.position);
  }

  void cursor(double x, double y) {
    pointer.position = toScreen(x, y);
    if (pointer.down) rt.input().touch(0, TouchPhase::Moved, pointer.position);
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
    // A clock of its own draws as fast as it can: the display's rate is not the clock's.
    glfwSwapInterval(options.clockHz > 0 ? 0 : 1);
    std::string error;
    if (!renderer->init(error)) {
      std::fprintf(stderr, "lanedash: %s\n", error.c_str());
      return false;
    }
    rt.setAppServices(&services);
    glfwSetWindowUserPointer(window, this);
    glfwSetKeyCallback(window, [](GLFWwindow* w, int k, int, int action, int) { of(w).key(k, action); });
    // Going to the background, as a phone game does when another app comes up.
    glfwSetWindowFocusCallback(window, [](GLFWwindow* w, int focused) { of(w).rt.input().setBackground(focused == 0); });
    // Asking for the size each frame would be a round trip to the display server.
    glfwGetFramebufferSize(window, &width, &height);
    rt.input().setViewport(Vec2{static_cast<float>(width), static_cast<float>(height)});
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int fw, int fh) {
      Impl& self = of(w);
      self.width = fw;
      self.height = fh;
      self.rt.input().setViewport(Vec2{static_cast<float>(fw), static_cast<float>(fh)});
    });
#ifdef __EMSCRIPTEN__
    listenToTheBrowser();
#else
    glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int b, int action, int) { of(w).mouseButton(b, action); });
    glfwSetCursorPosCallback(window, [](GLFWwindow* w, double x, double y) { of(w).cursor(x, y); });
#endif
    statsStart = glfwGetTime();
    return true;
  }

#ifdef __EMSCRIPTEN__
  // Fingers and the mouse on the canvas, through the page's own events (GLFW would report a finger
  // as the mouse too). A hidden tab is a phone game in the background: the sound goes at once,
  // and the next frame pauses the run.
  void listenToTheBrowser() {
    auto onTouch = [](int type, const EmscriptenTouchEvent* e, void* self) -> EM_BOOL {
      static_cast<Impl*>(self)->touch(type, *e);
      return EM_TRUE;
    };
    emscripten_set_touchstart_callback("#canvas", this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback("#canvas", this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback("#canvas", this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback("#canvas", this, EM_TRUE, onTouch);
    auto onMouse = [](int type, const EmscriptenMouseEvent* e, void* self) -> EM_BOOL {
      static_cast<Impl*>(self)->mouse(type, *e);
      return EM_FALSE;
    };
    emscripten_set_mousedown_callback("#canvas", this, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback("#canvas", this, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback("#canvas", this, EM_FALSE, onMouse);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
      Impl& w = *static_cast<Impl*>(self);
      w.services.audio.mute(e->hidden != 0);
      w.rt.input().setBackground(e->hidden != 0);
      return EM_TRUE;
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

  // CSS pixels from the canvas's top left, as framebuffer pixels with y up.
  Vec2 fromCanvas(double x, double y) const {
    double cssWidth = 1, cssHeight = 1;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    return Vec2{static_cast<float>(x * width / cssWidth), static_cast<float>(height - y * height / cssHeight)};
  }

  void touch(int type, const EmscriptenTouchEvent& e) {
    TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? TouchPhase::Began
                       : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                       : type == EMSCRIPTEN_EVENT_TOUCHEND  ? TouchPhase::Ended
                                                            : TouchPhase::Canceled;
    if (phase == TouchPhase::Ended) resumeAudio();
    for (int i = 0; i < e.numTouches; ++i) {
      const EmscriptenTouchPoint& t = e.touches[i];
      if (!t.isChanged) continue;
      pointer.position = fromCanvas(t.targetX, t.targetY);
      pointer.down = phase == TouchPhase::Began || phase == TouchPhase::Moved;
      rt.input().touch(static_cast<int>(t.identifier), phase, pointer.position);
    }
  }

  void mouse(int type, const EmscriptenMouseEvent& e) {
    if (e.button != 0) return;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) resumeAudio();
    bool wasDown = pointer.down;
    pointer.position = fromCanvas(e.targetX, e.targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      if (wasDown) rt.input().touch(0, TouchPhase::Moved, pointer.position);
      return;
    }
    pointer.down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    rt.input().touch(0, pointer.down ? TouchPhase::Began : TouchPhase::Ended, pointer.position);
  }
#endif

  // ---- the clock

  // Starts a frame: what happened since the last is queued, and its time is counted. False once
  // the window was closed.
  bool beginFrame(double seconds) {
    glfwPollEvents();
    PadReading reading;
    readGamepad(reading);
    pad.read(reading, rt.input());
    closed = closed || glfwWindowShouldClose(window);
    if (closed) return false;
    unstepped += std::min(seconds, kMaxFrameTime);
    inFrame = true;
    return true;
  }

  bool stepDue() const { return unstepped >= stepSeconds - kStepRoom; }

  void runStep() {
    double start = threadCpuSeconds();
    keepPlacements(rt);
    rt.step(stepSeconds);
    unstepped -= stepSeconds;
    gameSeconds += threadCpuSeconds() - start;
  }

  // Draws the frame between the last two steps, as far from the one before as the time not yet
  // stepped is into the next.
  void endFrame() {
    inFrame = false;
    double start = threadCpuSeconds();
    FrameStats stats;
    if (!contextLost) {
      float blend = static_cast<float>(std::max(0.0, unstepped) / stepSeconds);
      renderer->layout(rt, width, height, pointer, options.developerOverlay, blend);
      buildSeconds += threadCpuSeconds() - start;
      stats = renderer->draw(width, height);
    }
    cpuSeconds += threadCpuSeconds() - start;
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
  }

  bool frame(double seconds) {
    if (!beginFrame(seconds)) return false;
    while (stepDue()) runStep();
    endFrame();
    return true;
  }

  double clockInterval() const { return 1.0 / options.clockHz; }

  bool step() {
    while (!inFrame || !stepDue()) {
      if (inFrame) endFrame();
      if (!beginFrame(clockInterval())) return false;
    }
    runStep();
    return true;
  }

  void finish() {
    if (inFrame) endFrame();
  }

  void printStats() {
    double now = glfwGetTime();
    if (!options.stats || now - statsStart < 1.0) return;
    double frames = std::max(statsFrames, 1);
    // CPU time of this thread: a software rasteriser's own threads (the GPU's work) are not in it.
    std::printf("fps %.1f  draw calls %.1f  cpu %.3f ms/frame (game %.3f, layout %.3f, gl %.3f)\n",
                statsFrames / (now - statsStart), drawCalls / frames, 1000.0 * (cpuSeconds + gameSeconds) / frames,
                1000.0 * gameSeconds / frames, 1000.0 * buildSeconds / frames, 1000.0 * (cpuSeconds - buildSeconds) / frames);
    std::fflush(stdout);
    statsStart = now;
    statsFrames = drawCalls = 0;
    cpuSeconds = gameSeconds = buildSeconds = 0;
  }

  void run() {
    double previous = glfwGetTime();
    while (!rt.quitRequested() && (options.frames < 0 || frameCount < options.frames)) {
      double now = glfwGetTime();
      double seconds = options.clockHz > 0 ? clockInterval() : now - previous;
      previous = now;
      if (!frame(seconds)) break;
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
bool Window::frame(double seconds) { return impl_->frame(seconds); }
bool Window::step() { return impl_->step(); }
void Window::finish() { impl_->finish(); }
bool Window::screenshotFailed() const { return impl_->screenshotFailed; }
void Window::run() { impl_->run(); }
