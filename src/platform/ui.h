// User-interface pieces: text labels, buttons and images, laid out on a 1280x720 reference canvas
// (platform/ui_layout.h) that the screen scales to its size.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

// The window draws every element that registered, in creation order.
void registerUi(Component& element);
void unregisterUi(Component& element);

// Where an element sits: anchor in [0,1]^2 of the canvas (y up), offset and size in reference pixels.
struct UiRect {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{0, 0};
  Vec2 size{200, 60};
};

class Label : public Component {
 public:
  explicit Label(std::string text = {}, UiRect rect = {}) : rect(rect), text_(std::move(text)) {}
  const char* className() const override { return "Label"; }
  void awake() override { registerUi(*this); }
  void onDestroy() override { unregisterUi(*this); }
  const std::string& text() const { return text_; }
  // The trace reports a change of the text.
  void setText(std::string_view text);

  UiRect rect;
  float fontSize = 36;
  Vec4 color{1, 1, 1, 1};
  // Meant for developers (an ad's course, say): drawn only while the developer overlay is on.
  bool developerOnly = false;

 private:
  std::string text_;
};

class Button;

// Told of each press of a shown button before it acts, refused presses of a disabled one too.
class PressWatcher {
 public:
  virtual ~PressWatcher() = default;
  virtual void pressing(Button& button) = 0;
};

class Button : public Component {
 public:
  explicit Button(UiRect rect = {}) : rect(rect) {}
  const char* className() const override { return "Button"; }
  void awake() override { registerUi(*this); }
  void onDestroy() override { unregisterUi(*this); }
  // Binds the press to an operation of `target`; an unknown operation stops the process.
  void bind(Component& target, std::string_view operation);
  // "Class.Operation", or empty when unbound.
  const std::string& bound() const { return bound_; }
  // A press on a hidden or disabled button does nothing; the trace says so. True when it acted.
  bool press();

  UiRect rect;
  bool interactable = true;
  // Whether the focus ring may land on it; a press-anywhere prompt or a control the game's own keys
  // already reach keeps it off.
  bool focusable = true;
  // Drawn greyed while its action cannot succeed now, though a press still reaches it.
  bool looksDisabled = false;
  // Drawn by the images beneath it (a chest), with no button face of its own.
  bool plain = false;
  PressWatcher* watcher = nullptr;

 private:
  Component* target_ = nullptr;
  const Operation* operation_ = nullptr;
  std::string bound_;
};

class Image : public Component {
 public:
  explicit Image(std::string sprite = {}, UiRect rect = {}) : sprite(std::move(sprite)), rect(rect) {}
  const char* className() const override { return "Image"; }
  void awake() override { registerUi(*this); }
  void onDestroy() override { unregisterUi(*this); }
  std::string sprite;
  UiRect rect;
  Vec4 color{1, 1, 1, 1};
  // An icon on a button: a finger on it reaches the button beneath.
  bool passThrough = false;
};
