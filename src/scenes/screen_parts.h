// The small building blocks of every screen: labelled buttons, labels, images, the counters row.
#pragma once

#include "platform/game_object.h"
#include "platform/template.h"
#include "platform/ui.h"

// The least width and height of a button on the reference canvas: 44 CSS pixels on a phone held
// sideways (390 CSS pixels for the canvas's 720).
inline constexpr float kMinButtonSize = 84;

// A button with its label, at least kMinButtonSize each way; bound to `operation` of `target`
// when one is given.
GameObject& addButton(Runtime& rt, const char* name, const char* text, UiRect rect, GameObject* parent = nullptr);
GameObject& addButton(Runtime& rt, const char* name, const char* text, Component& target, const char* operation,
                      UiRect rect, GameObject* parent = nullptr);
Label& addLabel(Runtime& rt, const char* name, const char* text, UiRect rect, GameObject* parent = nullptr);
// A log for developers (an ad's course): shown only in the developer overlay, in a box tall enough
// for the twenty lines an ad log keeps.
Label& addDeveloperLog(Runtime& rt, const char* name, Vec2 anchor, Vec2 offset);
GameObject& addImage(Runtime& rt, const char* name, const char* sprite, UiRect rect, GameObject* parent = nullptr);
// The gold, diamond and orb totals and the best score, along the top of a screen.
void addCounters(Runtime& rt);
