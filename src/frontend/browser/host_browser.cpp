// The browser's side of the GLFW window: the canvas's own touch and mouse events, a hidden tab, a
// lost WebGL context, links in a new tab, sound opened by the first gesture, the reduced-motion
// preference.
#include "frontend/glfw/host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// clang-format off
EM_JS(int, reducedMotionPreferred, (), {
  return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// The page's host bridge (web/host.js) says whether its portal forbids links out of the game.
EM_JS(int, linksForbidden, (), { return window["lanedashHost"] && window["lanedashHost"]["forbidsLinks"] ? 1 : 0; });

// The browser's first language, into `out` (a language code is short; a longer one is cut).
EM_JS(void, browserLanguage, (char* out, int size), {
  var code = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  stringToUTF8(code, out, size);
});
// A touch screen's browser that offers the Vibration API: a phone or a tablet, whose motor it drives.
EM_JS(int, canVibrate, (), { return typeof navigator["vibrate"] === "function" && navigator["maxTouchPoints"] > 0 ? 1 : 0; });
EM_JS(void, vibrateFor, (int milliseconds), {
  if (typeof navigator["vibrate"] === "function") navigator["vibrate"](milliseconds);
});
// The live region's words, set as text (never markup). Emptied first, so the same words said again
// (the ring back on a button of the same name) are read again.
EM_JS(void, announceWords, (const char* words), {
  var region = document.getElementById("announcer");
  if (!region) return;
  region.textContent = "";
  region.textContent = UTF8ToString(words);
});
EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// A context the browser suspended plays again.
EM_JS(void, resumeAudio, (), {
  if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state !== "running") AL.currentCtx.audioCtx.resume();
});
// How far the notch and the system's bars reach in from an edge (0 left, 1 right, 2 bottom,
// 3 top), in CSS pixels: the page's #safe-area is padded by them.
EM_JS(double, safeInset, (int edge), {
  var probe = document.getElementById("safe-area");
  if (!probe) return 0;
  var s = getComputedStyle(probe);
  return parseFloat([s.paddingLeft, s.paddingRight, s.paddingBottom, s.paddingTop][edge]) || 0;
});
// The page's hidden text field: focused while the game takes text, so that a phone shows its
// keyboard. What is typed into it (and a character deleted) goes to the game at once, in its
// order among the keys GLFW reports; the field itself stays a single space, so that a phone's
// Backspace always has something to delete.
EM_JS(void, showTextField, (int on), {
  var field = document.getElementById("text-field");
  if (!field && !on) return;
  if (!field) {
    field = document.createElement("input");
    field.id = "text-field";
    field.type = "text";
    field.setAttribute("autocomplete", "off");
    field.setAttribute("autocapitalize", "off");
    field.setAttribute("aria-label", "Display name");
    field.spellcheck = false;
    field.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0";
    field.value = " ";
    field.addEventListener("input", function(e) {
      if (e["inputType"] === "deleteContentBackward") ccall("lanedash_erased", null, [], []);
      else if (e["data"]) ccall("lanedash_typed", null, ["string"], [e["data"]]);
      field.value = " ";
    });
    document.body.appendChild(field);
  }
  if (on && document.activeElement !== field) field.focus();
  if (!on && document.activeElement === field) field.blur();
});
// clang-format on

// Where the text field's input goes.
WindowEvents* typing = nullptr;

// Past this many pixels per CSS pixel a phone's picture grows no sharper to the eye, only slower.
constexpr double kMaxPixelRatio = 3;

// The canvas's backing store follows its size on the page at the device's pixel ratio, up to
// kMaxPixelRatio: crisp on any screen, after a resize or a rotation alike. The page sizes it the
// same way when it makes the context (web/index.html).
void fitCanvas(WindowEvents& events) {
  static int width = 0, height = 0;
  static double pixelRatio = 0;
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
  int w = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int h = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  if (w == width && h == height && ratio == pixelRatio) return;
  width = w;
  height = h;
  pixelRatio = ratio;
  emscripten_set_canvas_element_size("#canvas", w, h);
  auto inset = [ratio](int edge) { return static_cast<float>(safeInset(edge) * ratio); };
  events.resized(w, h, Viewport{Vec2{static_cast<float>(w), static_cast<float>(h)}, static_cast<float>(ratio), inset(0), inset(1),
                                inset(2), inset(3)});
}

// A browser lets a page sound only once it has had a touch, a click or a key: the sound device
// opens at the first, so that none is made while the page starts.
void gesture(WindowEvents& events) {
  events.soundAllowed();
  resumeAudio();
}

// CSS pixels from the canvas's top left, as framebuffer pixels with y up.
Vec2 fromCanvas(const WindowEvents& events, double x, double y) {
  double cssWidth = 1, cssHeight = 1;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  Vec2 size = events.framebufferSize();
  return Vec2{static_cast<float>(x * size.x / cssWidth), static_cast<float>(size.y - y * size.y / cssHeight)};
}

void touch(WindowEvents& events, int type, const EmscriptenTouchEvent& e) {
  TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? TouchPhase::Began
                     : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                     : type == EMSCRIPTEN_EVENT_TOUCHEND  ? TouchPhase::Ended
                                                          : TouchPhase::Canceled;
  if (phase == TouchPhase::Ended) {
    gesture(events);
    // A phone shows its keyboard for a field focused within a touch.
    if (events.takesText()) showTextField(1);
  }
  for (int i = 0; i < e.numTouches; ++i) {
    const EmscriptenTouchPoint& t = e.touches[i];
    if (t.isChanged) events.finger(static_cast<int>(t.identifier), phase, fromCanvas(events, t.targetX, t.targetY));
  }
}

void mouse(WindowEvents& events, int type, const EmscriptenMouseEvent& e) {
  if (e.button != 0) return;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) gesture(events);
  Vec2 at = fromCanvas(events, e.targetX, e.targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    events.mouseMoved(at);
    return;
  }
  events.mouseAt(at);
  events.mouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN);
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lanedash_typed(const char* text) {
  if (typing) typing->typed(text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void lanedash_erased() {
  if (typing) typing->erased();
}

namespace host {
void windowHints() {}

// Fingers and the mouse on the canvas, through the page's own events (GLFW would report a finger
// as the mouse too). A hidden tab is a phone game in the background. A lost context (a phone
// reclaiming the GPU) stops the drawing; the game runs on, and the restored context gets every GL
// object made anew.
void listen(GLFWwindow*, WindowEvents& events) {
  typing = &events;
  fitCanvas(events);
  auto onTouch = [](int type, const EmscriptenTouchEvent* e, void* self) -> EM_BOOL {
    touch(*static_cast<WindowEvents*>(self), type, *e);
    return EM_TRUE;
  };
  emscripten_set_touchstart_callback("#canvas", &events, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback("#canvas", &events, EM_TRUE, onTouch);
  emscripten_set_touchend_callback("#canvas", &events, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback("#canvas", &events, EM_TRUE, onTouch);
  auto onMouse = [](int type, const EmscriptenMouseEvent* e, void* self) -> EM_BOOL {
    mouse(*static_cast<WindowEvents*>(self), type, *e);
    return EM_FALSE;
  };
  emscripten_set_mousedown_callback("#canvas", &events, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback("#canvas", &events, EM_FALSE, onMouse);
  emscripten_set_mousemove_callback("#canvas", &events, EM_FALSE, onMouse);
  // GLFW reads the keys; this only hears that one was pressed.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &events, EM_FALSE, [](int, const EmscriptenKeyboardEvent*, void* self) -> EM_BOOL {
    gesture(*static_cast<WindowEvents*>(self));
    return EM_FALSE;
  });
  emscripten_set_visibilitychange_callback(&events, EM_TRUE, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
    static_cast<WindowEvents*>(self)->hidden(e->hidden != 0);
    return EM_TRUE;
  });
  emscripten_set_webglcontextlost_callback("#canvas", &events, EM_TRUE, [](int, const void*, void* self) -> EM_BOOL {
    static_cast<WindowEvents*>(self)->contextLost();
    return EM_TRUE;
  });
  emscripten_set_webglcontextrestored_callback("#canvas", &events, EM_TRUE, [](int, const void*, void* self) -> EM_BOOL {
    static_cast<WindowEvents*>(self)->contextRestored();
    return EM_TRUE;
  });
}

void beforeFrame(GLFWwindow*, WindowEvents& events) {
  fitCanvas(events);
  showTextField(events.takesText());
}

// The page's own button goes full screen: a browser grants it to a click, not to a key.
void toggleFullscreen(GLFWwindow*) {}

void afterFrame() {}

// A browser offers only the wall clock.
double threadCpuSeconds() { return emscripten_get_now() / 1000.0; }

// A browser tab cannot close itself.
bool canQuit() { return false; }

bool canOpenLinks() { return linksForbidden() == 0; }

bool prefersReducedMotion() { return reducedMotionPreferred() != 0; }
std::string systemLanguage() {
  char code[64] = {};
  browserLanguage(code, sizeof code);
  return code;
}

bool vibrates() { return canVibrate() != 0; }

void vibrate(int milliseconds) { vibrateFor(milliseconds); }

void announce(std::string_view words) { announceWords(std::string(words).c_str()); }

bool writePng(const std::string& path, int, int, const unsigned char*) {
  std::fprintf(stderr, "lanedash: a page keeps no screenshot (%s)\n", path.c_str());
  return false;
}

void openUrl(std::string_view url) { openInNewTab(std::string(url).c_str()); }

void quietSoundLibraries() {}
}  // namespace host
