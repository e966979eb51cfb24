// The looks a game hands its front end at start: what each mesh handle, animation state, clip,
// sprite and scene the game uses is drawn or played as. The front end knows handles and this
// table, never a game's names; a name the table lacks gets one warning line and the plain look.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

// A mesh of the look table, by its place in LookTable::meshes.
using MeshId = int;

// Position, normal and paint of one vertex of a mesh, in the mesh's own unit frame. The paint is
// rgb times the instance's colour where its a is 1, rgb alone where a is 0: one mesh carries its
// own fixed colours (glass, tyres, stripes) beside the parts its instance colours.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec4 paint{1, 1, 1, 1};
};

// A mesh as the renderer uploads it: each distinct vertex once, and triangles as indices.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
};

// One box of a posed figure, in the figure's own frame (feet at the origin, height 1).
struct PosedPart {
  Mat4 transform;
  Vec4 color;
};

// What a pose is worked out from: seconds since the animator's state began, a clock that runs on
// for the cycles, and the figure's two colours.
struct PoseInput {
  float stateTime = 0;
  float clock = 0;
  Vec4 body{1, 1, 1, 1};
  Vec4 accent{1, 1, 1, 1};
};
using Pose = void (*)(const PoseInput& in, std::vector<PosedPart>& parts);

struct MeshLook {
  std::string name;  // for messages
  MeshData data;
  // Drawn as the parts its animator's pose gives, each an instance of `partMesh`, not as `data`.
  bool posed = false;
  MeshId partMesh = 0;
  // The same model in fewer triangles, drawn in place of `data` far down the track; empty where
  // `data` is drawn at every distance.
  MeshData far = {};
};

// An animator state, or a trigger fired before any state was played.
struct PoseLook {
  std::string name;
  Pose pose;
};

struct SoundLook {
  std::string clip;
  std::function<std::vector<short>()> samples;  // 16-bit mono at LookTable::kSampleRate
};

// The outline an image is drawn in, within its rectangle.
enum class SpriteShape {
  Box,
  Rounded,  // a box with rounded corners
  Round,    // a disc
  Coin,     // a disc with a darker inner face
  Soft,     // a disc fading out to its rim: a glow
  Diamond,
  Star,
  Triangle,  // pointing right
  Ring,      // a disc with a round hole in its middle
  Chest,     // a chest seen from the front and above, its lid hinged at the back (Image::hinge)
};

// One shape of a drawn icon, in the icon's unit box (y up): its middle, its size, a turn about its
// middle (degrees, anticlockwise), its colour (times the image's) and, for a ring, its hole's share
// of its width.
struct SpritePart {
  SpriteShape shape = SpriteShape::Box;
  Vec2 centre{0.5f, 0.5f};
  Vec2 size{1, 1};
  float turn = 0;
  Vec4 color{1, 1, 1, 1};
  float hole = 0.6f;
};

// Drawn in `color` times the image's own colour: its shape, or where it has parts (an icon), its
// parts in order.
struct SpriteLook {
  std::string sprite;
  Vec4 color;
  SpriteShape shape = SpriteShape::Box;
  std::vector<SpritePart> parts = {};
};

struct SkyLook {
  std::string scene;
  Vec3 top, bottom;  // the sky's colours, top and horizon; the fog takes the horizon's
  Vec2 fogRange;     // distances where fog starts and is whole
  std::string music;  // a clip the front end loops while the scene is open; empty for none
};

class LookTable {
 public:
  static constexpr int kSampleRate = 22050;

  std::vector<MeshLook> meshes;  // indexed by MeshId
  std::vector<PoseLook> poses;
  Pose restPose = nullptr;       // before the animator has a state or a trigger
  std::vector<SoundLook> sounds;
  std::vector<SpriteLook> sprites;
  std::vector<SkyLook> skies;
  std::string pressClip;  // sounded when a press of a button acts; empty for none

  // Each is null for a name the table lacks, after one warning line on standard error for it.
  const PoseLook* pose(std::string_view name) const;
  const SoundLook* sound(std::string_view clip) const;
  const SpriteLook* sprite(std::string_view sprite) const;
  const SkyLook* sky(std::string_view scene) const;
  const MeshLook* mesh(MeshId id) const;
  // What was warned of: "clip jump", "sprite panel", ...
  const std::vector<std::string>& missingNames() const { return warned_; }

 private:
  void missing(const char* kind, std::string_view name) const;
  template <class T>
  const T* found(const T* look, const char* kind, std::string_view name) const {
    if (!look) missing(kind, name);
    return look;
  }
  mutable std::vector<std::string> warned_;
};
