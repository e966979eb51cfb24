// What the window draws of an object: a mesh of the game's look table, its colour, a visible flag,
// and a shared material whose named vector parameters reach every object drawn with it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/looks.h"
#include "platform/math.h"

class Material {
 public:
  explicit Material(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void setVector(std::string_view parameter, Vec4 value);
  Vec4 vector(std::string_view parameter) const;

 private:
  std::string name_;
  std::vector<std::pair<std::string, Vec4>> vectors_;
};

// Where a drawn object stood, kept before each game step so that a frame drawn between two steps
// can blend from there to where it stands now.
struct Placement {
  Vec3 position{0, 0, 0};
  Quat rotation = kNoRotation;
  Vec3 scale{1, 1, 1};
  int frame = -1;  // the runtime's frame count when it was kept
};

class MeshRenderer final : public Component {
 public:
  MeshRenderer(MeshId mesh, Vec3 size, Vec4 color, Vec3 offset = {0, 0, 0})
      : mesh(mesh), size(size), color(color), offset(offset) {}
  COMPONENT(MeshRenderer)
  void awake() override;
  void onDestroy() override;

  MeshId mesh;
  Vec3 size;
  Vec4 color;
  Vec3 offset;         // centre of the mesh in the object's own axes
  Vec4 accent{1, 1, 1, 1};  // a posed figure's second colour
  // Every part of a posed figure drawn in its colour times this, its fixed ones (skin, hair)
  // too: a dark tint draws a silhouette.
  Vec4 tint{1, 1, 1, 1};
  int pattern = 0;     // a second cue beside colour (stripes, dots), so colours need not be told apart
  bool visible = true;
  Material* sharedMaterial = nullptr;
  Placement previous;
};
