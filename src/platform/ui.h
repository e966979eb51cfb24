// User-interface pieces: text labels, buttons and images, each with a place on sideways screens and
// one on upright screens, in density-independent pixels (platform/ui_layout.h puts them on a screen).
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

// The window draws every element that registered, in creation order.
void registerUi(Component& element);
void unregisterUi(Component& element);

// Where an element sits: anchor in [0,1]^2 of the screen's safe area (y up), offset and size in
// layout units (density-independent pixels on the smallest screen, more on larger ones).
struct UiRect {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{0, 0};
  Vec2 size{120, 48};
};

// Larger than any screen: placed, it is the whole screen, the bars beside the safe area included.
inline constexpr float kWholeScreenSize = 100000;
inline const UiRect kWholeScreen{{0.5f, 0.5f}, {0, 0}, {kWholeScreenSize, kWholeScreenSize}};
inline bool coversScreen(const UiRect& r) { return r.size.x >= kWholeScreenSize; }

// An element's place on sideways screens and on upright ones; one rect serves both.
struct UiPlace {
  UiPlace(UiRect both = {}) : sideways(both), upright(both) {}
  UiPlace(UiRect sideways, UiRect upright) : sideways(sideways), upright(upright) {}
  const UiRect& on(bool uprightScreen) const { return uprightScreen ? upright : sideways; }
  // Stands where `rest` stands moved by `by`, in both arrangements, keeping its own size.
  void moveFrom(const UiPlace& rest, Vec2 by) {
    sideways.offset = rest.sideways.offset + by;
    upright.offset = rest.upright.offset + by;
  }
  UiRect sideways, upright;
};

class Label final : public Component {
 public:
  explicit Label(std::string text = {}, UiPlace rect = {}) : rect(rect), text_(std::move(text)) {}
  COMPONENT(Label)
  void awake() override;
  void onDestroy() override { unregisterUi(*this); }
  const std::string& text() const { return text_; }
  // The text as the player reads it, in the chosen language.
  const std::string& shown() const { return awoken() ? shown_ : text_; }
  // The trace reports a change of the text.
  void setText(std::string_view text);
  // The runtime's wording changed: the shown text follows.
  void reword();

  UiPlace rect;
  float fontSize = 20;
  Vec4 color{1, 1, 1, 1};
  // Where the text sits across its box: 0 at its left edge, 0.5 in the middle, 1 at its right edge.
  float across = 0.5f;
  // Meant for developers (an ad's course, say): drawn only while the developer overlay is on.
  bool developerOnly = false;
  // A text for the eye alone, following what the game already holds (a score counting up): the
  // trace leaves its changes out.
  bool traced = true;
  // A title's treatment: drawn inside a dark outline this many reference pixels wide, over a
  // deeper drop shadow.
  float outline = 0;
  // A wordmark's depth: the text stands out of the screen this many reference pixels, its sides
  // drawn below it in a darker shade of its colour.
  float depth = 0;

 private:
  std::string text_;
  std::string shown_;
};

class Button;

// Told of each press of a shown button before it acts, refused presses of a disabled one too.
class PressWatcher {
 public:
  virtual ~PressWatcher() = default;
  virtual void pressing(Button& button) = 0;
};

// How a button's face is drawn: the common one, the one main action of a screen (larger, warmer),
// or a quiet one that stands back from it (a secondary action, a tab not chosen).
enum class ButtonFace { Standard, Primary, Quiet };

class Button final : public Component {
 public:
  explicit Button(UiPlace rect = {}) : rect(rect) {}
  COMPONENT(Button)
  void awake() override { registerUi(*this); }
  void onDestroy() override { unregisterUi(*this); }
  // Binds the press to an operation of `target`; an unknown operation stops the process.
  void bind(Component& target, std::string_view operation);
  // "Class.Operation", or empty when unbound.
  const std::string& bound() const { return bound_; }
  // A press on a hidden or disabled button does nothing; the trace says so. True when it acted.
  bool press();

  UiPlace rect;
  bool interactable = true;
  // Whether the focus ring may land on it; a press-anywhere prompt or a control the game's own keys
  // already reach keeps it off.
  bool focusable = true;
  // Drawn greyed while its action cannot succeed now, though a press still reaches it.
  bool looksDisabled = false;
  // Drawn by the images beneath it (a chest), with no button face of its own.
  bool plain = false;
  // A switch that is on, or the chosen tab: drawn in a colour of its own, so on and off differ at
  // a glance.
  bool switchedOn = false;
  ButtonFace face = ButtonFace::Standard;
  PressWatcher* watcher = nullptr;

 private:
  Component* target_ = nullptr;
  const Operation* operation_ = nullptr;
  std::string bound_;
};

class Image final : public Component {
 public:
  explicit Image(std::string sprite = {}, UiPlace rect = {}) : sprite(std::move(sprite)), rect(rect) {}
  COMPONENT(Image)
  void awake() override { registerUi(*this); }
  void onDestroy() override { unregisterUi(*this); }
  std::string sprite;
  UiPlace rect;
  Vec4 color{1, 1, 1, 1};
  // An icon on a button: a finger on it reaches the button beneath.
  bool passThrough = false;
  // The share of its width drawn, from its left edge: a bar's fill.
  float fill = 1;
  // A hinged picture (the chest): how far its lid stands open, 0 shut, 1 thrown back.
  float hinge = 0;
};
