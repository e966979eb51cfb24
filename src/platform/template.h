// Templates and scene definitions: what the game hands the runtime to build objects and scenes.
#pragma once

#include <functional>
#include <string>

class GameObject;
class Runtime;

// Builds an object tree; copying a template runs it again.
using Template = std::function<GameObject&(Runtime&)>;

struct SceneDefinition {
  std::string name;
  std::function<void(Runtime&)> build;
};
