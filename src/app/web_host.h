// The browser build's side of the page's host bridge (web/host.js): where a web portal hosts the
// page, its ads stand behind the game's ad network, its hold (its own ad on screen, or it paused
// the app) and its sound switch reach the window, its save may keep the profile, and it hears what
// the game is doing: the first frame and the game ready for input, runs starting and stopping,
// the best score, and the natural break after a game-over panel, where the interstitial is asked
// for. With the host "none" the page is as it always was, and nothing here takes part.
#pragma once

#include <cstddef>
#include <string>

class Runtime;
class Window;

namespace webhost {
// A portal hosts the page.
bool present();
// The portal keeps the game's saves itself; `saved` is its text (empty when it holds none), and
// it takes at most `limit` bytes.
bool keepsSaves(std::string& saved, size_t& limit);
// Ads come from the portal, whose hold and sound switch reach `window`.
void attach(Runtime& runtime, Window& window);
// After each frame: what the portal should hear of it.
void afterFrame(Runtime& runtime);
}  // namespace webhost
