// The run's pause menu and the settings it opens.
#pragma once

class Button;
class Pause;
class World;

// The dimmed overlay with "Paused", Resume (the pause's resume button, after a 3-2-1 count),
// Restart, Menu and Settings, over everything of the run made before it; returns the settings
// panel's close button.
Button& addPauseMenu(World& world, Pause& pause);
