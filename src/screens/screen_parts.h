// The small building blocks of every screen: labelled buttons, labels, images, the counters row.
#pragma once

#include "platform/game_object.h"
#include "platform/template.h"
#include "platform/ui.h"

// The least width and height of a button, in layout units: a finger's 48 dp.
inline constexpr float kMinButtonSize = 48;

// A rect about the middle of the safe area.
inline UiRect centred(float x, float y, float w, float h) { return UiRect{{0.5f, 0.5f}, {x, y}, {w, h}}; }

// A button with its label, at least kMinButtonSize each way; bound to `operation` of `target`
// when one is given.
GameObject& addButton(World& world, const char* name, const char* text, UiPlace place, GameObject* parent = nullptr);
GameObject& addButton(World& world, const char* name, const char* text, Component& target, const char* operation,
                      UiPlace place, GameObject* parent = nullptr);
Label& addLabel(World& world, const char* name, const char* text, UiPlace place, GameObject* parent = nullptr);
// A log for developers (an ad's course): shown only in the developer overlay, in a box tall enough
// for the twenty lines an ad log keeps.
Label& addDeveloperLog(World& world, const char* name, UiPlace place);
GameObject& addImage(World& world, const char* name, const char* sprite, UiPlace place, GameObject* parent = nullptr);
// A picture a finger passes through to whatever lies beneath: an icon on a button, a mark of the
// HUD, a part of a drawing.
Image& addPicture(World& world, const char* name, const char* sprite, UiPlace place, GameObject& parent);
// The gold, diamond and orb totals and the best score, along the top of a screen.
void addCounters(World& world);
// The line that says the profile cannot be saved, along the bottom; made last, so it lies over
// everything, and a finger passes through it.
void addSaveNotice(World& world);
