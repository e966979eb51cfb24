// The HUD's details: icons by the score and the coins, the diamond total, the power-up bars, the
// shield's mark and burst, and the best-score marker.
#pragma once

#include <span>

#include "core/power_up.h"
#include "platform/ui.h"

class GameObject;
class World;

// A number of the HUD beside its icon, both on a dark rounded backing that keeps the number
// readable on the brightest sky: the backing's place, the icon at its left, the number after it.
Label& addHudNumber(World& world, const char* name, const char* iconName, const char* iconSprite, const UiPlace& backing,
                    GameObject& parent);
// A dark rounded backing under a text of the HUD; made before the text, so it lies beneath.
Image& addHudBacking(World& world, const char* name, const UiPlace& place, GameObject& parent);
// Made under `inRun`, the panel the game-over reveal hides; a bar for each timed power-up. The
// banners go under `overlays`, which a panel, the pause menu, an ad or a replay takes off the screen.
void addHudDetails(World& world, GameObject& inRun, GameObject& overlays, std::span<const PowerUp> powerUps);
// The first-run hint, in the sky between the HUD and the track, under `overlays`; its words and
// the start prompt's follow the device last played with.
void addMoveHint(World& world, GameObject& overlays, Label& prompt);
