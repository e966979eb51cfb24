// What the menus' purchases and the carousel's start say when they cannot succeed.
#pragma once

class World;

// Guards the upgrade, market and shop buttons of the menu; call after the menu is built.
void addMenuFeedback(World& world);
// Guards the carousel's start button; call after the character scene is built.
void addCarouselFeedback(World& world);
