// What the window draws of an object: a mesh of the game's look table, its colour, a visible flag,
// a shared material whose named vector parameters reach every object drawn with it, and the groups
// of still meshes the front end may draw as one.
#pragma once

#include <cstdint>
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

// The frame of mesh renderers that never move, turn or change in it (a stretch of track's bed,
// ground and buildings): the front end may draw them as one mesh in this object's frame, built when
// it first draws them and again only when which of them show changes. A renderer joins by naming
// its group; an opaque, plain, unposed look is all a group's mesh carries.
class MeshGroup final : public Component {
 public:
  MeshGroup();
  const char* className() const override { return "MeshGroup"; }
  // Unique in the process: a group made where an old one stood is never taken for it.
  uint64_t serial() const { return serial_; }
  Placement previous;

 private:
  uint64_t serial_;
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
  MeshGroup* group = nullptr;  // still in this group's frame, and drawn as part of its mesh
  Placement previous;
};
