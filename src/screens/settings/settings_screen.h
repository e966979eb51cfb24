// The settings panel, shared by the menu and the pause menu.
#pragma once

#include "platform/ui.h"
#include "screens/screen_parts.h"

class Button;
class NameEntry;
class World;

// The panel, hidden, with its holder's buttons; returns its close button. `openAt` places the
// button that opens it, made under `openParent`. With `names` (the menu's) a row opens the
// leaderboard's name, while there is a leaderboard.
Button& addSettingsPanel(World& world, GameObject* openParent, UiPlace openAt, IconAt iconAt = IconAt::Left, NameEntry* names = nullptr);
