// GLFW window, input translation and the real-time frame loop.
#include "frontend/glfw/window_app.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/frame_clock.h"
#include "platform/gamepad.h"
#include "platform/preference_store.h"
#include "platform/render_scale.h"
#include "platform/runtime.h"
#include "frontend/gl/gl_renderer.h"
#include "frontend/glfw/host.h"
#include "frontend/glfw/openal_audio.h"

namespace {
struct FrontEndServices final : AppServices {
  explicit FrontEndServices(const LookTable& looks) : audio(looks), pressClip(looks.pressClip) {}
  OpenAlAudio audio;
  std::string pressClip;

  bool canQuit() const override { return host::canQuit(); }
  bool canOpenLinks() const override { return host::canOpenLinks(); }
  bool prefersReducedMotion() const override { return host::prefersReducedMotion(); }
  bool vibrates() const override { return host::vibrates(); }
  void vibrate(int milliseconds) override { host::vibrate(milliseconds); }
  void announce(std::string_view words) override { host::announce(words); }
  void openUrl(std::string_view url) override { host::openUrl(url); }
  void playSound(const AudioSource& source) override { audio.play(source); }
  void stopSound(const AudioSource& source) override { audio.stop(source); }
  void playCue(std::string_view clip) override { audio.playCue(clip); }
  void buttonPressed() override {
    if (!pressClip.empty()) audio.playCue(pressClip);
  }
  void setVolume(const SoundVolume& volume) override { audio.setVolume(volume); }
};

// The last frames' times and the bytes each sent, for the developer overlay.
class RecentFrames {
 public:
  void add(double seconds, int uploadBytes) {
    seconds_[next_] = static_cast<float>(seconds);
    bytes_[next_] = uploadBytes;
    next_ = (next_ + 1) % kFrames;
    count_ = std::min(count_ + 1, kFrames);
  }
  FrameReport report(float renderScale) const {
    FrameReport r;
    r.renderScale = renderScale;
    if (count_ == 0) return r;
    // An insertion sort: a few frames, and the least code in the page.
    std::array<float, kFrames> sorted{};
    for (int i = 0; i < count_; ++i) {
      int j = i;
      for (; j > 0 && sorted[static_cast<size_t>(j - 1)] > seconds_[static_cast<size_t>(i)]; --j) sorted[static_cast<size_t>(j)] = sorted[static_cast<size_t>(j - 1)];
      sorted[static_cast<size_t>(j)] = seconds_[static_cast<size_t>(i)];
    }
    auto at = [&](float share) { return 1000 * sorted[static_cast<size_t>(std::min(count_ - 1, static_cast<int>(share * static_cast<float>(count_))))]; };
    r.medianMs = at(0.5f);
    r.p95Ms = at(0.95f);
    long long sum = 0;
    for (int i = 0; i < count_; ++i) sum += bytes_[static_cast<size_t>(i)];
    r.uploadKb = static_cast<float>(sum) / static_cast<float>(count_) / 1024;
    return r;
  }

 private:
  static constexpr int kFrames = 120;
  std::array<float, kFrames> seconds_{};
  std::array<int, kFrames> bytes_{};
  int count_ = 0, next_ = 0;
};

void onError(int code, const char* message) { std::fprintf(stderr, "glfw error %d: %s\n", code, message); }

bool saveScreenshot(const std::string& path, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return host::writePng(path, width, height, pixels.data());
}
}  // namespace

struct Window::Impl final : WindowEvents {
  Runtime& rt;
  const LookTable& looks;
  WindowOptions options;
  GLFWwindow* window = nullptr;
  std::unique_ptr<GlRenderer> renderer = std::make_unique<GlRenderer>(looks);
  bool lostContext = false;
  bool screenshotFailed = false;
  FrontEndServices services{looks};
  PointerState pointer;
  PadPresses pad;
  RenderScale renderScale;
  RecentFrames recent;
  double frameSeconds = 0;  // of the frame begun
  int width = 1280, height = 720, frameCount = 0;
  FrameClock clock;
  // A frame has begun (its events polled, its time counted) and is still to be drawn.
  bool inFrame = false;
  bool closed = false;
  // The platform holds the game; it let the page sound; the page is hidden.
  bool held = false, soundOn = true, pageHidden = false;
  int lastFinger = 0;
  // Statistics of the last second.
  double statsStart = 0, cpuSeconds = 0, gameSeconds = 0, buildSeconds = 0;
  int statsFrames = 0;
  FrameStats sent;  // summed over the second

  Impl(Runtime& runtime, const LookTable& table, WindowOptions o)
      : rt(runtime), looks(table), options(std::move(o)), clock(options.fps) {}

  static Impl& of(GLFWwindow* w) { return static_cast<Impl&>(*static_cast<WindowEvents*>(glfwGetWindowUserPointer(w))); }

  void key(int key, int action, int mods) {
    if (held) return;
    // A held Backspace takes one character after another, as a held key does in any text field.
    if (key == GLFW_KEY_BACKSPACE && action != GLFW_RELEASE) {
      rt.input().pressKey(Key::Backspace);
      return;
    }
    if (action != GLFW_PRESS) return;
    if (key == GLFW_KEY_F3) {
      options.developerOverlay = !options.developerOverlay;
      return;
    }
    if (key == GLFW_KEY_F11 || (key == GLFW_KEY_ENTER && (mods & GLFW_MOD_ALT))) {
      host::toggleFullscreen(window);
      return;
    }
    Key k;
    if (gameKey(key, k)) rt.input().pressKey(k);
  }

  // The keys the game knows: the letters and digits by their names, and a few others.
  static bool gameKey(int glfwKey, Key& key) {
    static constexpr std::pair<int, Key> kKeys[] = {
        {GLFW_KEY_UP, Key::Up},         {GLFW_KEY_DOWN, Key::Down},      {GLFW_KEY_LEFT, Key::Left},
        {GLFW_KEY_RIGHT, Key::Right},   {GLFW_KEY_ESCAPE, Key::Escape},  {GLFW_KEY_ENTER, Key::Enter},
        {GLFW_KEY_KP_ENTER, Key::Enter}, {GLFW_KEY_SPACE, Key::Space},   {GLFW_KEY_BACKSPACE, Key::Backspace},
        {GLFW_KEY_TAB, Key::Tab}};
    for (auto [g, k] : kKeys) {
      if (g == glfwKey) {
        key = k;
        return true;
      }
    }
    bool letter = glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z, digit = glfwKey >= GLFW_KEY_0 && glfwKey <= GLFW_KEY_9;
    // GLFW's letter and digit keys are their characters' codes.
    const char name[2] = {static_cast<char>(glfwKey), 0};
    return (letter || digit) && keyFromName(name, key);
  }

  // ---- what the host reports

  Vec2 framebufferSize() const override { return Vec2{static_cast<float>(width), static_cast<float>(height)}; }

  void resized(int w, int h, const Viewport& screen) override {
    width = w;
    height = h;
    rt.input().setViewport(screen);
  }

  void mouseAt(Vec2 at) override { pointer.position = at; }

  void mouseMoved(Vec2 at) override {
    if (held) return;
    pointer.position = at;
    if (pointer.down) rt.input().touch(0, TouchPhase::Moved, pointer.position);
  }

  // The mouse held down is the first finger.
  void mouseButton(bool down) override {
    if (held) return;
    lastFinger = 0;
    pointer.down = down;
    rt.input().touch(0, pointer.down ? TouchPhase::Began : TouchPhase::Ended, pointer.position);
  }

  void finger(int id, TouchPhase phase, Vec2 at) override {
    if (held) return;
    lastFinger = id;
    pointer.position = at;
    pointer.down = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    rt.input().touch(id, phase, at);
  }

  // The sound goes at once; the next frame pauses the run. A hidden page may be closed or killed
  // without another word, so what is still unsaved gets its try now.
  void hidden(bool hidden) override {
    pageHidden = hidden;
    muteIfQuiet();
    rt.input().setBackground(hidden || held);
    if (hidden) rt.store().flush();
  }

  void muteIfQuiet() { services.audio.mute(pageHidden || held || !soundOn); }

  // A finger held down when the hold began lifts there: the game would wait for it otherwise.
  void hold(bool on) {
    if (on == held) return;
    if (on && pointer.down) finger(lastFinger, TouchPhase::Canceled, pointer.position);
    held = on;
    muteIfQuiet();
    rt.input().setBackground(on || pageHidden);
  }

  void allowSound(bool allowed) {
    soundOn = allowed;
    muteIfQuiet();
  }

  void contextLost() override { lostContext = true; }

  void contextRestored() override {
    std::string error;
    renderer = std::make_unique<GlRenderer>(looks);
    lostContext = !renderer->init(error);
    if (lostContext) std::fprintf(stderr, "lanedash: %s\n", error.c_str());
  }

  void soundAllowed() override { services.audio.open(); }
  // Text reaches the game only while a field takes it: keys played with stay keys.
  void typed(std::string_view text) override {
    if (rt.input().textEntry()) rt.input().type(text);
  }
  void erased() override { rt.input().pressKey(Key::Backspace); }
  bool takesText() const override { return rt.input().textEntry(); }

  bool open() {
    glfwSetErrorCallback(onError);
    if (!glfwInit()) {
      std::fputs("lanedash: cannot open a window (is there a display? try --headless)\n", stderr);
      return false;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    host::windowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    // In a browser the page has made this context already (web/index.html), as these ask for it
    // (on a screen of two or more pixels to a CSS pixel without multisampling).
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_SAMPLES, 4);
    window = glfwCreateWindow(options.width, options.height, "lanedash", nullptr, nullptr);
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
    glfwSetWindowUserPointer(window, static_cast<WindowEvents*>(this));
    glfwSetKeyCallback(window, [](GLFWwindow* w, int k, int, int action, int mods) { of(w).key(k, action, mods); });
    // Going to the background, as a phone game does when another app comes up.
    glfwSetWindowFocusCallback(window, [](GLFWwindow* w, int focused) { of(w).rt.input().setBackground(focused == 0); });
    host::listen(window, *this);
    statsStart = glfwGetTime();
    return true;
  }

  // ---- the clock

  // Starts a frame: what happened since the last is queued, and its time is counted. False once
  // the window was closed.
  bool beginFrame(double seconds) {
    glfwPollEvents();
    host::beforeFrame(window, *this);
    PadReading reading;
    readGamepad(reading);
    if (!held) pad.read(reading, rt.input());
    closed = closed || glfwWindowShouldClose(window);
    if (closed) return false;
    clock.advance(held ? 0 : seconds);
    frameSeconds = seconds;
    inFrame = true;
    return true;
  }

  // The open scene's own loop, from the look table: it starts with the scene and stops with it.
  void playSceneMusic() {
    const SkyLook* sky = rt.sceneName().empty() ? nullptr : looks.sky(rt.sceneName());
    services.audio.playLoop(sky ? std::string_view(sky->music) : std::string_view());
  }

  void runStep() {
    if (options.beforeStep) options.beforeStep();
    double start = host::threadCpuSeconds();
    keepPlacements(rt);
    double real = clock.takeStep();
    rt.step(clock.stepSeconds(), real);
    playSceneMusic();
    gameSeconds += host::threadCpuSeconds() - start;
  }

  // Draws the frame between the last two steps, as far from the one before as the time not yet
  // stepped is into the next.
  void endFrame() {
    inFrame = false;
    double start = host::threadCpuSeconds();
    FrameStats stats;
    if (!lostContext) {
      FrameReport report = options.developerOverlay ? recent.report(renderScale.scale()) : FrameReport{};
      renderer->layout(rt, width, height, pointer, options.developerOverlay, clock.blend(), report);
      buildSeconds += host::threadCpuSeconds() - start;
      stats = renderer->draw(width, height, renderScale.scale());
    }
    cpuSeconds += host::threadCpuSeconds() - start;
    sent.drawCalls += stats.drawCalls;
    sent.triangles += stats.triangles;
    sent.uploads += stats.uploads;
    sent.uploadBytes += stats.uploadBytes;
    recent.add(frameSeconds, stats.uploadBytes);
    ++statsFrames;
    for (const auto& [at, path] : options.screenshotsAt) {
      if (at == frameCount && !saveScreenshot(path, width, height)) screenshotFailed = true;
    }
    bool last = options.frames >= 0 && frameCount + 1 == options.frames;
    if (last && !options.screenshot.empty() && !saveScreenshot(options.screenshot, width, height)) screenshotFailed = true;
    glfwSwapBuffers(window);
    host::afterFrame();
    ++frameCount;
    printStats();
  }

  bool frame(double seconds) {
    if (!beginFrame(seconds)) return false;
    // A clock of its own is not the display's time: only real frames of a game in motion are judged.
    renderScale.frame(seconds, options.clockHz <= 0 && rt.time().timeScale > 0);
    while (clock.stepDue()) runStep();
    endFrame();
    return true;
  }

  double clockInterval() const { return 1.0 / options.clockHz; }

  bool step() {
    while (!inFrame || !clock.stepDue()) {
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
    std::printf("fps %.1f  render scale %.2f  draw calls %.1f  triangles %.0f  uploaded %.2f KB in %.1f writes  "
                "cpu %.3f ms/frame (game %.3f, layout %.3f, gl %.3f)\n",
                statsFrames / (now - statsStart), static_cast<double>(renderScale.scale()), sent.drawCalls / frames,
                sent.triangles / frames, sent.uploadBytes / frames / 1024, sent.uploads / frames,
                1000.0 * (cpuSeconds + gameSeconds) / frames, 1000.0 * gameSeconds / frames, 1000.0 * buildSeconds / frames,
                1000.0 * (cpuSeconds - buildSeconds) / frames);
    std::fflush(stdout);
    statsStart = now;
    statsFrames = 0;
    sent = FrameStats{};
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

Window::Window(Runtime& runtime, const LookTable& looks, WindowOptions options)
    : impl_(std::make_unique<Impl>(runtime, looks, std::move(options))) {}
Window::~Window() = default;
bool Window::open() { return impl_->open(); }
bool Window::frame(double seconds) { return impl_->frame(seconds); }
bool Window::step() { return impl_->step(); }
void Window::finish() { impl_->finish(); }
bool Window::screenshotFailed() const { return impl_->screenshotFailed; }
float Window::renderScale() const { return impl_->renderScale.scale(); }
void Window::hold(bool held) { impl_->hold(held); }
void Window::allowSound(bool allowed) { impl_->allowSound(allowed); }
void Window::run() { impl_->run(); }
