// The run scene's screens around the HUD: pause, orb button and orb ad offer, the rewarded and
// interstitial ads, the game-over panel and the gift chest.
#pragma once

class Runtime;
class GamePlayGUI;

void addRunScreens(Runtime& rt, GamePlayGUI& gui);
