// Labels and buttons, and what the trace learns of them.
#include "platform/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/runtime.h"

// Position in this list is stacking order: elementAt walks it from the back, so of two overlapping
// elements the one registered later takes the finger.
void registerUi(Component& element) { element.runtime().uiElements().push_back(&element); }
void unregisterUi(Component& element) {
  std::erase(element.runtime().uiElements(), &element);
  element.runtime().inputDispatch().forget(element);
}

void Label::awake() {
  registerUi(*this);
  runtime().word(text_, shown_);
}

void Label::reword() { runtime().word(text_, shown_); }

// Before awake only the raw text is stored, and shown() returns it as it is; awake then words it
// once. Setting an equal text returns early, so it causes neither a new wording nor a trace event.
void Label::setText(std::string_view text) {
  if (text_ == text) return;
  text_.assign(text.data(), text.size());
  if (!awoken()) return;
  runtime().word(text_, shown_);
  if (traced) runtime().trace().event("label", {{"name", gameObject().name()}, {"text", text_}});
}

// The name is looked up once here, so press() calls through the stored operation without searching
// again.
void Button::bind(Component& target, std::string_view operation) {
  operation_ = target.findOperation(operation);
  if (!operation_) {
    std::fprintf(stderr, "fatal: button %s: %s has no operation \"%.*s\"\n", gameObject().name().c_str(),
                 target.className(), static_cast<int>(operation.size()), operation.data());
    std::abort();
  }
  target_ = &target;
  bound_ = std::string(target.className()) + "." + operation_->name;
}

bool Button::press() {
  Trace& trace = runtime().trace();
  // The watcher runs ahead of the checks below, so what it changes on the button still counts for
  // this press.
  if (watcher && gameObject().activeInHierarchy()) watcher->pressing(*this);
  // The first reason that holds is the one traced: a button both hidden and disabled reports
  // "hidden".
  const char* refused = !gameObject().activeInHierarchy() ? "hidden" : !interactable ? "disabled" : !target_ ? "unbound" : nullptr;
  if (refused) {
    trace.event("click", {{"name", gameObject().name()}, {"ignored", refused}});
    return false;
  }
  trace.event("click", {{"name", gameObject().name()}, {"bound", bound_}});
  if (AppServices* app = appServices()) app->buttonPressed();
  operation_->call(*target_);
  return true;
}
