// The display name's panel: asked once before the first daily run with leaderboards on, and opened
// from the settings. What the player types goes into it (the keyboard; a phone's, through the
// page's text field); Backspace takes back the last character, Enter or OK keeps a valid name, and
// one that is not valid says why. "Not now" closes it with the name as it was.
#pragma once

#include <functional>
#include <string>

#include "platform/ui.h"

class NameEntry : public Component {
 public:
  COMPONENT(NameEntry)
  OPERATIONS(Open, Keep, Cancel, Type)
  void snapshot(FieldWriter& out) const override;
  void start() override { showName(); }
  void update() override;
  void onDisable() override;
  void onDestroy() override;

  // Opened by the first daily run: it is asked for no more, and `then` goes on once it closes.
  void ask(std::function<void()> then);
  void Open();
  void Keep();
  void Cancel();
  // A finger on the field: a phone shows its keyboard for it.
  void Type() {}

  GameObject* panel = nullptr;
  Label* field = nullptr;
  Label* hint = nullptr;
  Label* settingsName = nullptr;  // the settings' row, which shows the kept name

 private:
  void close();
  void showName();
  void eraseLast();

  std::string text_;
  std::function<void()> then_;
};
