// The world a scene is built in: its objects, the shared materials, the profile and the front
// end's services. The runtime is the world; scene and template code takes this and not the runtime,
// so a change in the frame loop's header leaves that code alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AppServices;
class GameObject;
class Material;
class PreferenceStore;

class World {
 public:
  // The world the game's process-wide statics reach: of the runtimes alive, the one made last.
  static World& active();

  // Creation of a batch (a template, a scene) ends with every new component's creation step.
  GameObject& create(std::string name, GameObject* parent = nullptr) { return createObject(std::move(name), parent); }
  // The first object of that name active in the hierarchy, or null.
  virtual GameObject* find(std::string_view name) const = 0;
  // Every object, active or not, in creation order.
  virtual const std::vector<std::unique_ptr<GameObject>>& objects() const = 0;
  // The shared material of that name, made on first use; it lives as long as the world.
  virtual Material& material(std::string_view name) = 0;
  virtual PreferenceStore& store() = 0;
  virtual AppServices* appServices() const = 0;

 protected:
  ~World() = default;
  // What create() does, behind it so that its default parent is written once.
  virtual GameObject& createObject(std::string name, GameObject* parent) = 0;
};
