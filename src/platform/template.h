// Templates and scene definitions: what the game hands the runtime to build objects and scenes.
#pragma once

#include <functional>
#include <string>

class GameObject;
class Runtime;
class World;

// Builds an object tree; copying a template runs it again.
using Template = std::function<GameObject&(World&)>;

// A scene's build gets the runtime itself: loading a scene may set the runtime's services anew
// (the daily run's seed and profile) before it hands the world to the scene's code.
struct SceneDefinition {
  std::string name;
  std::function<void(Runtime&)> build;
};
