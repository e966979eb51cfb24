// What one frame shows, worked out on the CPU without any GPU call: the sky, the meshes of the
// groups of still renderers (built once) and the stretch of each inside the fog, one instance list
// per mesh for everything else, the camera, and the UI's triangles, each look taken from the game's
// look table. The GL renderer only uploads and draws these.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/renderer.h"

class Runtime;
class Label;
class MeshGroup;
class LookTable;
class UiLayout;
class Image;
struct ScreenRect;
enum class SpriteShape;

// Where the pointer is, for hover and press looks.
struct PointerState {
  Vec2 position{-1, -1};  // window pixels, y up
  bool down = false;
};

struct Instance {
  Mat4 model;
  Vec4 color;
  float pattern;
};

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Vec4 color;
};

// A run of a group's mesh along its z: the triangles whose middles lie in its cell, and their
// bounds; drawn near the eye, or from its looks' far meshes.
struct MeshSlice {
  uint32_t firstIndex = 0, indexCount = 0;
  Vec3 low{0, 0, 0}, high{0, 0, 0};
  int cell = 0;  // cells are FrameBuilder::kSliceLength long, the first from GroupMesh::cellsFrom
  bool far = false;
};

// The still renderers of one MeshGroup as one mesh in the group's frame, each renderer's colour in
// its vertices' paint, the triangles in slices from near to far along z: all as seen close by,
// then all as seen from afar.
struct GroupMesh {
  uint64_t serial = 0;  // the group's
  int version = 0;      // one more at each build
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshSlice> slices;
  float cellsFrom = 0;  // the group's z where its first cell begins
  // How many renderers it was built from, and a sum over which: a change of either builds it anew.
  size_t members = 0;
  uint64_t signature = 0;
};

// A group's mesh as this frame draws it: where it stands, and its slices from the first to the
// last inside the view, past none beyond the fog; a group has one for its near slices and one for
// its far ones.
struct GroupDraw {
  const GroupMesh* mesh;
  Mat4 model;
  uint32_t firstIndex, indexCount;
};

// What the developer overlay tells of the frames: the share of the screen's size the scene is
// drawn at, the time between the last frames (median and 95th percentile) and what each sent.
struct FrameReport {
  float renderScale = 1;
  float medianMs = 0, p95Ms = 0;
  float uploadKb = 0;  // a frame, on average
};

struct SceneView {
  bool visible = false;  // false without a camera
  Mat4 viewProj{1};
  Vec3 eye{0, 0, 0};
  Vec4 bend{0, 0, 0, 0};
  Vec3 fog{0, 0, 0};
  Vec2 fogRange{0, 0};
};

class FrameBuilder {
 public:
  static constexpr int kAtlasSize = 1024;
  // A group's mesh is cut into slices this long along its z, the least a frame sends or leaves.
  static constexpr float kSliceLength = 20;
  // A slice whose cell begins this far ahead of the eye, or an object standing this far ahead, is
  // drawn from its looks' far meshes: inside the fog's first stretch, where what they leave out is
  // a pixel or two.
  static constexpr float kFarDetail = 100;

  explicit FrameBuilder(const LookTable& looks);
  ~FrameBuilder();
  FrameBuilder(const FrameBuilder&) = delete;
  FrameBuilder& operator=(const FrameBuilder&) = delete;

  // Bakes the font into a one-channel atlas of kAtlasSize² texels; false with a message when the
  // font cannot be read or its glyphs do not fit.
  bool loadFont(std::vector<unsigned char>& atlas, std::string& error);
  // The developer overlay adds the labels meant for developers, on a dark backing, and `report`.
  // Drawn objects and the camera stand `blend` of the way from where keepPlacements() found them to
  // where they are now: 0 draws the step before the last, 1 the last.
  void build(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay = false, float blend = 1,
             const FrameReport& report = {});

  const std::vector<UiVertex>& sky() const { return sky_; }
  const SceneView& view() const { return view_; }
  // The instances drawn with a mesh's look, or with its far mesh: those standing kFarDetail or more
  // ahead of the eye, where the look has one.
  const std::vector<Instance>& instances(MeshId mesh, bool far = false) const {
    return instances_[static_cast<size_t>(mesh) + (far ? looks_.meshes.size() : 0)];
  }
  const std::vector<GroupDraw>& groups() const { return groupDraws_; }
  // The mesh of every group still shown, those outside this frame's view included.
  const std::vector<std::unique_ptr<GroupMesh>>& groupMeshes() const { return groupMeshes_; }
  const std::vector<UiVertex>& ui() const { return ui_; }
  // The size a label's text is drawn at, in pixels: its font size on this layout, made smaller
  // where its widest line or its lines together would run out of its box; larger by the player's
  // text scale as far as its box holds it, and never smaller than at 100%.
  float textPixels(const Label& label, const UiLayout& layout, float textScale = 1) const;
  // Whether the font's atlas holds every character of the UTF-8 text (line breaks apart): it holds
  // 32..126 and 160..383 (Latin-1 and Latin Extended-A, every letter of the game's languages), and
  // draws any other as "?".
  static bool canDraw(std::string_view text);
  // The size of a text drawn at `px` pixels: its widest line, and its lines' height.
  Vec2 textExtent(std::string_view s, float px) const;

 private:
  struct Font;
  // A group's renderers shown this frame, counted as GroupMesh counts them.
  struct Tally {
    MeshGroup* group;
    size_t members;
    uint64_t signature;
  };
  void collect(Runtime& rt);
  void tally(const MeshRenderer& r);
  void drawGroups(Runtime& rt);
  void buildGroup(GroupMesh& mesh, const Tally& tally, Runtime& rt) const;
  bool inView(const MeshSlice& slice, const Mat4& model) const;
  int farCell(const GroupMesh& mesh, const Mat4& model) const;
  void pose(const MeshRenderer& r, const MeshLook& look, const Mat4& frame, const PoseInput& in);
  void look(Runtime& rt, int width, int height);
  void buildUi(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay, const FrameReport& report);
  void rect(std::vector<UiVertex>& out, Vec2 corner, Vec2 size, Vec4 bottom, Vec4 top) const;
  void shape(SpriteShape shape, Vec2 corner, Vec2 size, Vec4 bottom, Vec4 top, float turn = 0, float hole = 0);
  void roundedOutline(Vec2 corner, Vec2 size, float r);
  void band(Vec2 centre, float hole, Vec4 color);
  void fill(Vec2 corner, Vec2 size, Vec4 bottom, Vec4 top, bool soft);
  void image(const Image& image, const ScreenRect& r);
  float fittedSize(std::string_view s, float px, Vec2 box) const;
  void label(const Label& l, const UiLayout& layout);
  void developerLabels(Runtime& rt, const UiLayout& layout, const FrameReport& report);
  void focusRing(Runtime& rt, const UiLayout& layout);
  void text(std::string_view s, Vec2 corner, Vec2 size, float px, Vec4 color, float across = 0.5f);
  void glyphs(std::string_view s, size_t from, size_t to, Vec2 pen, float px, Vec4 color);
  void button(Vec4 face, bool enabled, const ScreenRect& r, const PointerState& pointer);
  void adOverlay(Runtime& rt, const UiLayout& layout, const PointerState& pointer);
  void adQuestion(const Runtime& rt, const UiLayout& layout, const PointerState& pointer);
  const std::string& worded(const Runtime& rt, std::string_view s);
  // The house ad's moving picture, `clock` seconds in, and the chest, its lid `hinge` open
  // (drawn_pictures.cpp).
  void adTrailer(const UiLayout& layout, double clock);
  void chest(const ScreenRect& r, Vec4 color, float hinge);
  void quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec4 color);

  std::unique_ptr<Font> font_;
  float textScale_ = 1;  // the runtime's, as the frame is built
  std::vector<UiVertex> sky_;
  SceneView view_;
  const LookTable& looks_;
  std::vector<std::vector<Instance>> instances_;  // by mesh, then by mesh from afar
  std::vector<Tally> tallies_;
  std::vector<std::unique_ptr<GroupMesh>> groupMeshes_;
  std::vector<GroupDraw> groupDraws_;
  Vec3 forward_{0, 0, 1};  // the camera's
  std::vector<PosedPart> parts_;
  std::vector<UiVertex> ui_;
  std::vector<Vec2> outline_;  // the points of the shape being drawn, reused
  float uiScale_ = 1;          // pixels per layout unit of the UI being built
  float blend_ = 1;
  std::string worded_;  // a drawn text in the player's words, its room kept from frame to frame
};

// Keeps where every drawn object and the camera stand, before the game steps on.
void keepPlacements(Runtime& rt);
