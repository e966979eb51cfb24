// The frame's content, built on the CPU: instances per mesh, the camera, the sky and the UI.
#include "frontend/gl/frame_builder.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/gl/font_bytes.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/looks.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"

namespace {
// ---- look

constexpr float kBakedFontPixels = 40;
constexpr float kLineHeight = 1.2f;  // of a text's size, line to line
constexpr int kAtlasPackedRows = 1016;  // the rows below hold a white block for solid quads
constexpr Vec4 kButton{0.16f, 0.47f, 0.88f, 1};
// A deep orange: white on it reads at 5.3:1, and at 4.7:1 on its lighter hovered face.
constexpr Vec4 kPrimary{0.74f, 0.26f, 0.02f, 1};
constexpr Vec4 kQuiet{0.11f, 0.13f, 0.28f, 1};
constexpr Vec4 kSwitchedOn{0.18f, 0.66f, 0.34f, 0.95f};
// Darker than every face it stands for, so a disabled button reads as one in grey too.
constexpr Vec4 kDisabled{0.27f, 0.28f, 0.32f, 0.9f};
constexpr Vec4 kDeveloperBacking{0, 0, 0, 0.7f};

// A drawn object that moved further than this in one step was put there (a platform brought to the
// front, a pooled train taken out again), not carried: it is drawn where it is, never on the way.
constexpr float kLongestStep = 10;
constexpr float kNearClip = 0.3f;
constexpr Vec4 kFocusRing{1.0f, 0.85f, 0.2f, 1};

constexpr int kRoundPoints = 32;
constexpr int kCornerPoints = 6;
constexpr float kTwoPi = 6.2831853f;
constexpr float kStarInner = 0.42f;  // of the outer points' reach
constexpr float kCoinFace = 0.74f;   // the inner face's share of the coin
constexpr float kCornerShare = 0.22f;  // a rounded box's corner radius, of its shorter side,
constexpr float kLargestCorner = 16;   // and at most this many layout units
constexpr float kEdgePixels = 1;     // the soft edge that keeps an outline from looking jagged

// A point at `angle` on the ellipse around `centre`, reaching `radii`.
Vec2 onEllipse(Vec2 centre, Vec2 radii, float angle) { return centre + Vec2{std::cos(angle), std::sin(angle)} * radii; }

Placement placementOf(const Transform& t, int frame) {
  Placement p;
  t.placement(p.position, p.scale);
  p.rotation = t.rotation();
  p.frame = frame;
  return p;
}

// An object's frame, and a renderer's model in it: its mesh's centre moved to `offset` and its unit
// frame stretched to `size`.
Mat4 frameOf(const Placement& at) {
  return glm::scale(glm::translate(Mat4(1), at.position) * glm::mat4_cast(at.rotation), at.scale);
}
Mat4 modelOf(const MeshRenderer& r, const Placement& at) {
  Mat4 m = glm::translate(Mat4(1), at.position + at.rotation * (at.scale * r.offset)) * glm::mat4_cast(at.rotation);
  return glm::scale(m, at.scale * r.size);
}

// What a group's mesh can carry of a renderer: its look in its colour, opaque and plain.
bool inGroup(const MeshRenderer& r, const MeshLook& look) {
  return r.group && !look.posed && r.color.a >= 1 && r.pattern == 0;
}

// A vertex's paint with the renderer's colour taken in, as the vertex shader takes in an instance's.
Vec4 bakedPaint(Vec4 paint, Vec4 color) { return Vec4(Vec3(paint) * glm::mix(Vec3(1), Vec3(color), paint.a), 0); }

// Where to draw an object `blend` of the way from its last placement to its present one.
Placement blended(const Placement& previous, const Placement& now, float blend) {
  if (previous.frame != now.frame - 1 || glm::distance(previous.position, now.position) > kLongestStep) return now;
  Placement p = now;
  p.position = glm::mix(previous.position, now.position, blend);
  p.rotation = glm::slerp(previous.rotation, now.rotation, blend);
  p.scale = glm::mix(previous.scale, now.scale, blend);
  return p;
}

// Decodes one UTF-8 sequence at `i`, moving `i` past it; a broken byte reads as '?'.
unsigned nextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned c = byte(i++);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (c >= 0x80 && extra == 0) return '?';
  unsigned code = extra == 0 ? c : c & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return '?';
    code = (code << 6) | (byte(i++) & 0x3F);
  }
  return code;
}

bool hasGlyph(unsigned code) { return (code >= 32 && code < 127) || (code >= 160 && code < 384); }
}  // namespace

bool FrameBuilder::canDraw(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      ++i;
    } else if (unsigned code = nextCodepoint(text, i); !hasGlyph(code) || (code == '?' && text[i - 1] != '?')) {
      // A broken sequence reads as '?' too.
      return false;
    }
  }
  return true;
}

// Glyphs 32..126 and 160..383 (hasGlyph).
struct FrameBuilder::Font {
  stbtt_packedchar ascii[95];
  stbtt_packedchar latin[224];
  Vec2 white{0, 0};

  const stbtt_packedchar& glyph(unsigned code) const {
    if (!hasGlyph(code)) return ascii['?' - 32];
    return code < 127 ? ascii[code - 32] : latin[code - 160];
  }

  float lineWidth(std::string_view text, size_t from, size_t to, float px) const {
    float w = 0;
    for (size_t i = from; i < to;) w += glyph(nextCodepoint(text, i)).xadvance;
    return w * px / kBakedFontPixels;
  }
};

FrameBuilder::FrameBuilder(const LookTable& looks)
    : font_(std::make_unique<Font>()), looks_(looks), instances_(2 * looks.meshes.size()) {
  sky_.reserve(6);
  ui_.reserve(16384);
  parts_.reserve(64);
  outline_.reserve(std::max(kRoundPoints, 4 * (kCornerPoints + 1)));
  for (auto& list : instances_) list.reserve(1024);
  tallies_.reserve(16);
  groupDraws_.reserve(16);
}

// A sprite the look table lacks is drawn as a box in the image's own colour, after the table's warning.
void FrameBuilder::image(const Image& image, const ScreenRect& r) {
  const SpriteLook* look = image.sprite.empty() ? nullptr : looks_.sprite(image.sprite);
  Vec4 c = look ? look->color * image.color : image.color;
  if (look && !look->parts.empty()) {
    for (const SpritePart& part : look->parts) {
      Vec2 size = part.size * r.size;
      Vec4 pc = c * part.color;
      shape(part.shape, r.corner + part.centre * r.size - size * 0.5f, size, pc, pc, part.turn, part.hole);
    }
    return;
  }
  if (look && look->shape == SpriteShape::Chest) {
    chest(r, c, image.hinge);
    return;
  }
  Vec2 size{r.size.x * std::clamp(image.fill, 0.0f, 1.0f), r.size.y};
  if (size.x > 0) shape(look ? look->shape : SpriteShape::Box, r.corner, size, c, c);
}

FrameBuilder::~FrameBuilder() = default;

bool FrameBuilder::loadFont(std::vector<unsigned char>& atlas, std::string& error) {
  std::string ttf;
  if (!fontBytes(ttf, error)) return false;
  // Zeroed as a new vector: assign(n, 0) fills it a byte at a time, a hundredth of a second in a
  // browser's first, unoptimised pass over the game.
  atlas = std::vector<unsigned char>(static_cast<size_t>(kAtlasSize) * kAtlasSize);
  stbtt_pack_context pack;
  stbtt_PackBegin(&pack, atlas.data(), kAtlasSize, kAtlasPackedRows, kAtlasSize, 1, nullptr);
  stbtt_PackSetOversampling(&pack, 2, 1);
  stbtt_pack_range ranges[2] = {};
  ranges[0] = {kBakedFontPixels, 32, nullptr, 95, font_->ascii, 0, 0};
  ranges[1] = {kBakedFontPixels, 160, nullptr, 224, font_->latin, 0, 0};
  int packed = stbtt_PackFontRanges(&pack, reinterpret_cast<const unsigned char*>(ttf.data()), 0, ranges, 2);
  stbtt_PackEnd(&pack);
  if (!packed) {
    error = "the font's glyphs do not fit the atlas";
    return false;
  }
  for (int y = kAtlasSize - 4; y < kAtlasSize; ++y) {
    for (int x = 0; x < 4; ++x) atlas[static_cast<size_t>(y) * kAtlasSize + x] = 255;
  }
  font_->white = Vec2{2.0f / kAtlasSize, (kAtlasSize - 2.0f) / kAtlasSize};
  return true;
}

void keepPlacements(Runtime& rt) {
  int frame = rt.time().frameCount;
  for (MeshRenderer* r : rt.meshRenderers()) {
    if (!r->visible || !r->isActiveAndEnabled()) continue;
    if (!r->group) {
      r->previous = placementOf(r->transform(), frame);
    } else if (r->group->previous.frame != frame) {
      r->group->previous = placementOf(r->group->transform(), frame);
    }
  }
  if (Camera* c = rt.mainCamera()) c->previous = placementOf(c->transform(), frame);
}

void FrameBuilder::build(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay, float blend,
                         const FrameReport& report) {
  blend_ = std::clamp(blend, 0.0f, 1.0f);
  look(rt, width, height);
  collect(rt);
  buildUi(rt, width, height, pointer, developerOverlay, report);
}

// ---- scene

// The sky behind everything and the camera in front of it.
void FrameBuilder::look(Runtime& rt, int width, int height) {
  // Before any scene is loaded, the table's first sky.
  const SkyLook* sky = rt.sceneName().empty() || looks_.skies.empty() ? nullptr : looks_.sky(rt.sceneName());
  if (!sky && !looks_.skies.empty()) sky = &looks_.skies.front();
  SkyLook none{};
  if (!sky) sky = &none;
  sky_.clear();
  rect(sky_, Vec2{0, 0}, Vec2{static_cast<float>(width), static_cast<float>(height)}, Vec4(sky->bottom, 1), Vec4(sky->top, 1));
  view_ = SceneView{};
  const Camera* camera = rt.mainCamera();
  if (!camera) return;
  Placement at = blended(camera->previous, placementOf(camera->transform(), rt.time().frameCount), blend_);
  Vec3 eye = at.position + camera->shake + camera->pullBack;
  Quat turn = at.rotation * glm::angleAxis(glm::radians(camera->pullTilt), Vec3{1, 0, 0});
  forward_ = turn * Vec3{0, 0, 1};
  Mat4 view = glm::lookAt(eye, eye + forward_, turn * Vec3{0, 1, 0});
  // The world's x grows to the right on screen: mirror the right-handed view.
  view = glm::scale(Mat4(1), Vec3{-1, 1, 1}) * view;
  float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  view_.visible = true;
  view_.viewProj = glm::perspective(glm::radians(camera->verticalFieldOfView(aspect)), aspect, kNearClip, camera->farClip) * view;
  view_.eye = eye;
  view_.bend = rt.material("World").vector("_QOffset");
  view_.fog = sky->bottom;
  view_.fogRange = sky->fogRange;
}

void FrameBuilder::collect(Runtime& rt) {
  for (auto& list : instances_) list.clear();
  tallies_.clear();
  groupDraws_.clear();
  if (!view_.visible) return;
  // Poses too are drawn the blend's share of a step behind the game.
  float behind = 1 - blend_;
  float clock = static_cast<float>(rt.time().unscaledTime - behind * rt.time().unscaledDeltaTime);
  float poseLag = behind * static_cast<float>(rt.time().deltaTime);
  int frame = rt.time().frameCount;
  for (MeshRenderer* r : rt.meshRenderers()) {
    if (!r->visible || !r->isActiveAndEnabled()) continue;
    const MeshLook* look = looks_.mesh(r->mesh);
    if (!look) continue;
    if (inGroup(*r, *look)) {
      tally(*r);
      continue;
    }
    Placement at = blended(r->previous, placementOf(r->transform(), frame), blend_);
    // Past the fog's end all is fog colour (the fog counts distance, which is never less than the
    // way along z): an object whose origin lies there is not drawn.
    if (at.position.z - view_.eye.z > view_.fogRange.y) continue;
    Mat4 model = modelOf(*r, at);
    if (!look->posed) {
      bool far = !look->far.indices.empty() && at.position.z - view_.eye.z >= kFarDetail;
      size_t list = static_cast<size_t>(r->mesh) + (far ? looks_.meshes.size() : 0);
      instances_[list].push_back({model, r->color, static_cast<float>(r->pattern)});
      continue;
    }
    const Animator* a = r->gameObject().get<Animator>();
    float stateTime = a ? std::max(0.0f, a->stateTime() - poseLag) : 0;
    pose(*r, *look, model, PoseInput{stateTime, clock, r->color, r->accent});
  }
  drawGroups(rt);
}

namespace {
// A renderer's share of its group's signature: a sum that a renderer taken out and another put in
// changes.
uint64_t signatureOf(const MeshRenderer& r) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&r)) * 0x9E3779B97F4A7C15ull; }
}  // namespace

void FrameBuilder::tally(const MeshRenderer& r) {
  auto t = std::find_if(tallies_.begin(), tallies_.end(), [&](const Tally& x) { return x.group == r.group; });
  if (t == tallies_.end()) t = tallies_.insert(tallies_.end(), Tally{r.group, 0, 0});
  ++t->members;
  t->signature += signatureOf(r);
}

// Each group shown gets its mesh, built anew when which of its renderers show has changed; the
// meshes of groups no longer shown are let go. Each is drawn from its first slice in view to its
// last.
void FrameBuilder::drawGroups(Runtime& rt) {
  auto shown = [&](const std::unique_ptr<GroupMesh>& m) {
    return std::any_of(tallies_.begin(), tallies_.end(), [&](const Tally& t) { return t.group->serial() == m->serial; });
  };
  groupMeshes_.erase(std::remove_if(groupMeshes_.begin(), groupMeshes_.end(), [&](const auto& m) { return !shown(m); }),
                     groupMeshes_.end());
  int frame = rt.time().frameCount;
  for (const Tally& t : tallies_) {
    auto found = std::find_if(groupMeshes_.begin(), groupMeshes_.end(), [&](const auto& m) { return m->serial == t.group->serial(); });
    if (found == groupMeshes_.end()) found = groupMeshes_.insert(groupMeshes_.end(), std::make_unique<GroupMesh>());
    GroupMesh& mesh = **found;
    if (mesh.serial != t.group->serial() || mesh.members != t.members || mesh.signature != t.signature) buildGroup(mesh, t, rt);
    Mat4 model = frameOf(blended(t.group->previous, placementOf(t.group->transform(), frame), blend_));
    int farFrom = farCell(mesh, model);
    for (bool far : {false, true}) {
      const MeshSlice *first = nullptr, *last = nullptr;
      for (const MeshSlice& slice : mesh.slices) {
        if (slice.far != far || (slice.cell >= farFrom) != far || !inView(slice, model)) continue;
        if (!first) first = &slice;
        last = &slice;
      }
      if (first) groupDraws_.push_back({&mesh, model, first->firstIndex, last->firstIndex + last->indexCount - first->firstIndex});
    }
  }
}

// The first of a group's cells that begins kFarDetail or more ahead of the eye.
int FrameBuilder::farCell(const GroupMesh& mesh, const Mat4& model) const {
  float from = (model * Vec4(0, 0, mesh.cellsFrom, 1)).z, along = model[2][2];
  if (along <= 0) return std::numeric_limits<int>::max();
  return std::max(0, static_cast<int>(std::ceil((view_.eye.z + kFarDetail - from) / (along * kSliceLength))));
}

namespace {
// The bounds of the triangles from `first` on, `count` indices.
MeshSlice sliceOf(const GroupMesh& mesh, uint32_t first, uint32_t count) {
  MeshSlice slice{first, count};
  slice.low = slice.high = mesh.vertices[mesh.indices[first]].position;
  for (uint32_t i = first; i < first + count; ++i) {
    slice.low = glm::min(slice.low, mesh.vertices[mesh.indices[i]].position);
    slice.high = glm::max(slice.high, mesh.vertices[mesh.indices[i]].position);
  }
  return slice;
}

// The triangles (three indices each) sorted, in their order otherwise, into the mesh's cells of
// FrameBuilder::kSliceLength along z by where their middles lie, after the indices it holds; empty
// cells are left out.
void cutIntoSlices(GroupMesh& mesh, const std::vector<uint32_t>& triangles, size_t count, bool far) {
  auto sliceAt = [&](size_t triangle) {
    float z = 0;
    for (size_t k = 0; k < 3; ++k) z += mesh.vertices[triangles[3 * triangle + k]].position.z;
    return std::min(count - 1, static_cast<size_t>(std::max(0.0f, (z / 3 - mesh.cellsFrom) / FrameBuilder::kSliceLength)));
  };
  std::vector<uint32_t> starts(count + 1, 0);
  for (size_t tri = 0; tri < triangles.size() / 3; ++tri) ++starts[sliceAt(tri) + 1];
  for (size_t k = 0; k < count; ++k) starts[k + 1] += starts[k];
  auto base = static_cast<uint32_t>(mesh.indices.size());
  mesh.indices.resize(base + triangles.size());
  std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
  for (size_t tri = 0; tri < triangles.size() / 3; ++tri) {
    uint32_t at = base + 3 * next[sliceAt(tri)]++;
    for (size_t k = 0; k < 3; ++k) mesh.indices[at + k] = triangles[3 * tri + k];
  }
  for (size_t k = 0; k < count; ++k) {
    if (starts[k] == starts[k + 1]) continue;
    MeshSlice slice = sliceOf(mesh, base + 3 * starts[k], 3 * (starts[k + 1] - starts[k]));
    slice.cell = static_cast<int>(k);
    slice.far = far;
    mesh.slices.push_back(slice);
  }
}

// Appends a renderer's model to the group's vertices, and its triangles' indices to `triangles`.
void addModel(GroupMesh& mesh, const MeshData& data, const Mat4& local, Vec4 color, std::vector<uint32_t>& triangles) {
  glm::mat3 turn(local);
  auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (const MeshVertex& v : data.vertices) mesh.vertices.push_back({Vec3(local * Vec4(v.position, 1)), turn * v.normal, bakedPaint(v.paint, color)});
  for (uint16_t i : data.indices) triangles.push_back(base + i);
}
}  // namespace

// The group's renderers, each in its place in the group's frame and its colour, their triangles
// cut into slices along z, once as seen close by and once from afar (the same triangles where a
// look has no far mesh).
void FrameBuilder::buildGroup(GroupMesh& mesh, const Tally& t, Runtime& rt) const {
  int frame = rt.time().frameCount;
  Placement at = placementOf(t.group->transform(), frame);
  Mat4 toGroup = glm::scale(Mat4(1), 1.0f / at.scale) * glm::mat4_cast(glm::conjugate(at.rotation)) * glm::translate(Mat4(1), -at.position);
  mesh.vertices.clear();
  std::vector<uint32_t> near, far;
  for (const MeshRenderer* r : rt.meshRenderers()) {
    if (r->group != t.group || !r->visible || !r->isActiveAndEnabled()) continue;
    const MeshLook* look = looks_.mesh(r->mesh);
    if (!look || !inGroup(*r, *look)) continue;
    Mat4 local = toGroup * modelOf(*r, placementOf(r->transform(), frame));
    size_t from = near.size();
    addModel(mesh, look->data, local, r->color, near);
    if (look->far.indices.empty()) {
      far.insert(far.end(), near.begin() + static_cast<std::ptrdiff_t>(from), near.end());
    } else {
      addModel(mesh, look->far, local, r->color, far);
    }
  }
  float low = 1e30f, high = -1e30f;
  for (const MeshVertex& v : mesh.vertices) {
    low = std::min(low, v.position.z);
    high = std::max(high, v.position.z);
  }
  mesh.cellsFrom = low;
  size_t cells = std::max<size_t>(1, static_cast<size_t>(std::ceil((high - low) / kSliceLength)));
  mesh.indices.clear();
  mesh.slices.clear();
  cutIntoSlices(mesh, near, cells, false);
  cutIntoSlices(mesh, far, cells, true);
  mesh.serial = t.group->serial();
  mesh.members = t.members;
  mesh.signature = t.signature;
  ++mesh.version;
}

// A slice is out of view when it lies past the fog's end (the fog counts distance, never less than
// the way along z), or wholly behind the camera's near plane where nothing bends.
bool FrameBuilder::inView(const MeshSlice& slice, const Mat4& model) const {
  float nearest = 1e30f, farthest = -1e30f;
  bool behind = true;
  for (int c = 0; c < 8; ++c) {
    Vec3 corner{c & 1 ? slice.high.x : slice.low.x, c & 2 ? slice.high.y : slice.low.y, c & 4 ? slice.high.z : slice.low.z};
    Vec3 w(model * Vec4(corner, 1));
    nearest = std::min(nearest, w.z);
    farthest = std::max(farthest, w.z);
    behind = behind && glm::dot(w - view_.eye, forward_) < kNearClip;
  }
  if (nearest - view_.eye.z > view_.fogRange.y) return false;
  return !(behind && farthest <= view_.eye.z);
}

// A posed mesh's parts, in its frame (feet at the origin, a height of 1), from the pose of its
// animator's state, or of the trigger fired before any state.
void FrameBuilder::pose(const MeshRenderer& r, const MeshLook& look, const Mat4& frame, const PoseInput& in) {
  const Animator* a = r.gameObject().get<Animator>();
  std::string_view name = !a ? std::string_view() : !a->state().empty() ? std::string_view(a->state()) : std::string_view(a->lastTrigger());
  const PoseLook* named = name.empty() ? nullptr : looks_.pose(name);
  Pose pose = named ? named->pose : looks_.restPose;
  if (!pose) return;
  pose(in, parts_);
  for (const PosedPart& part : parts_) {
    instances_[static_cast<size_t>(look.partMesh)].push_back({frame * part.transform, part.color * r.tint, 0});
  }
}

// ---- UI

void FrameBuilder::rect(std::vector<UiVertex>& out, Vec2 corner, Vec2 size, Vec4 bottom, Vec4 top) const {
  Vec2 a = corner, b = corner + size, white = font_->white;
  UiVertex v[4] = {{{a.x, a.y}, white, bottom}, {{b.x, a.y}, white, bottom}, {{b.x, b.y}, white, top}, {{a.x, b.y}, white, top}};
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(v[i]);
}

// Any four corners, in order round the quad, in one colour.
void FrameBuilder::quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec4 color) {
  Vec2 white = font_->white;
  for (Vec2 p : {a, b, c, a, c, d}) ui_.push_back(UiVertex{p, white, color});
}

// An image's outline within its box, coloured from `bottom` to `top`, turned `turn` degrees about
// its middle; a ring keeps `hole` of its width open.
void FrameBuilder::shape(SpriteShape shape, Vec2 corner, Vec2 size, Vec4 bottom, Vec4 top, float turn, float hole) {
  Vec2 centre = corner + size * 0.5f, radii = size * 0.5f;
  outline_.clear();
  switch (shape) {
    case SpriteShape::Box:
    case SpriteShape::Chest:  // drawn whole by chest(); as a shape, its box
      if (turn == 0) {
        rect(ui_, corner, size, bottom, top);
        return;
      }
      for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) outline_.push_back(corner + p * size);
      break;
    case SpriteShape::Rounded:
      roundedOutline(corner, size, std::min(std::min(size.x, size.y) * kCornerShare, kLargestCorner * uiScale_));
      break;
    case SpriteShape::Round:
    case SpriteShape::Coin:
    case SpriteShape::Soft:
    case SpriteShape::Ring:
      for (int i = 0; i < kRoundPoints; ++i) outline_.push_back(onEllipse(centre, radii, kTwoPi * static_cast<float>(i) / kRoundPoints));
      break;
    case SpriteShape::Diamond:
      for (int i = 0; i < 4; ++i) outline_.push_back(onEllipse(centre, radii, kTwoPi * static_cast<float>(i) / 4));
      break;
    case SpriteShape::Star:
      for (int i = 0; i < 10; ++i) {
        float reach = i % 2 ? kStarInner : 1.0f;
        outline_.push_back(onEllipse(centre, radii * reach, kTwoPi * (0.25f + static_cast<float>(i) / 10)));
      }
      break;
    case SpriteShape::Triangle:
      for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0.5f}, Vec2{0, 1}}) outline_.push_back(corner + p * size);
      break;
  }
  if (turn != 0) {
    float a = glm::radians(turn), c = std::cos(a), s = std::sin(a);
    for (Vec2& p : outline_) {
      Vec2 d = p - centre;
      p = centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
  }
  if (shape == SpriteShape::Ring) {
    band(centre, hole, bottom);
    return;
  }
  bool soft = shape == SpriteShape::Soft;
  fill(corner, size, bottom, top, soft);
  if (shape != SpriteShape::Coin) return;
  Vec4 face = bottom * 0.8f;
  face.a = bottom.a;
  for (Vec2& p : outline_) p = centre + (p - centre) * kCoinFace;
  fill(corner, size, face, face, false);
}

// A rounded box's outline, corners of radius `r`, into outline_.
void FrameBuilder::roundedOutline(Vec2 corner, Vec2 size, float r) {
  const Vec2 corners[] = {{size.x - r, size.y - r}, {r, size.y - r}, {r, r}, {size.x - r, r}};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= kCornerPoints; ++i) {
      float angle = kTwoPi * (static_cast<float>(c) + static_cast<float>(i) / kCornerPoints) / 4;
      outline_.push_back(onEllipse(corner + corners[c], Vec2{r, r}, angle));
    }
  }
}

// The band between outline_ and the same outline drawn `hole` of its size about `centre`.
void FrameBuilder::band(Vec2 centre, float hole, Vec4 color) {
  Vec2 white = font_->white;
  for (size_t i = 0; i < outline_.size(); ++i) {
    Vec2 a = outline_[i], b = outline_[(i + 1) % outline_.size()];
    Vec2 ia = centre + (a - centre) * hole, ib = centre + (b - centre) * hole;
    for (Vec2 p : {a, b, ib, a, ib, ia}) ui_.push_back(UiVertex{p, white, color});
  }
}

// The convex outline_ filled from its middle; a soft fill fades out to the outline, any other
// ends in a pixel's soft edge.
void FrameBuilder::fill(Vec2 corner, Vec2 size, Vec4 bottom, Vec4 top, bool soft) {
  Vec2 centre{0, 0};
  for (Vec2 p : outline_) centre += p;
  centre /= static_cast<float>(outline_.size());
  auto colourAt = [&](Vec2 p, float alpha) {
    float k = size.y > 0 ? std::clamp((p.y - corner.y) / size.y, 0.0f, 1.0f) : 0.0f;
    Vec4 c = bottom + (top - bottom) * k;
    c.a *= alpha;
    return UiVertex{p, font_->white, c};
  };
  UiVertex middle = colourAt(centre, 1);
  for (size_t i = 0; i < outline_.size(); ++i) {
    Vec2 a = outline_[i], b = outline_[(i + 1) % outline_.size()];
    UiVertex va = colourAt(a, soft ? 0 : 1), vb = colourAt(b, soft ? 0 : 1);
    ui_.push_back(middle);
    ui_.push_back(va);
    ui_.push_back(vb);
    if (soft) continue;
    auto out = [&](Vec2 p) { return colourAt(p + glm::normalize(p - centre) * kEdgePixels, 0); };
    UiVertex oa = out(a), ob = out(b);
    for (const UiVertex& v : {va, vb, ob, va, ob, oa}) ui_.push_back(v);
  }
}

Vec2 FrameBuilder::textExtent(std::string_view s, float px) const {
  float widest = 0;
  int lines = 0;
  for (size_t start = 0; start < s.size(); ++lines) {
    size_t end = std::min(s.find('\n', start), s.size());
    widest = std::max(widest, font_->lineWidth(s, start, end, px));
    start = end + 1;
  }
  return Vec2{widest, px * kLineHeight * static_cast<float>(lines)};
}

// The text's size, made smaller when its widest line would run out of the box's width, or its
// lines out of its height.
float FrameBuilder::fittedSize(std::string_view s, float px, Vec2 box) const {
  constexpr float kMargin = 0.92f;
  Vec2 extent = textExtent(s, px);
  float k = 1;
  if (extent.x > box.x * kMargin) k = box.x * kMargin / extent.x;
  if (extent.y > box.y) k = std::min(k, box.y / extent.y);
  return px * k;
}

// Text centred in its box from top to bottom and `across` of the way from its left to its right,
// line by line; window pixels with y up.
void FrameBuilder::text(std::string_view s, Vec2 corner, Vec2 size, float px, Vec4 color, float across) {
  int lines = 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
  if (!s.empty() && s.back() == '\n') --lines;
  float lineHeight = px * kLineHeight;
  float top = corner.y + size.y * 0.5f + lineHeight * static_cast<float>(lines) * 0.5f;
  size_t start = 0;
  for (int line = 0; line < lines; ++line) {
    size_t end = s.find('\n', start);
    if (end == std::string_view::npos) end = s.size();
    float baseline = top - lineHeight * static_cast<float>(line) - px * 0.95f;
    float x = corner.x + (size.x - font_->lineWidth(s, start, end, px)) * across;
    glyphs(s, start, end, Vec2{x, baseline}, px, color);
    start = end + 1;
  }
}

void FrameBuilder::glyphs(std::string_view s, size_t from, size_t to, Vec2 pen, float px, Vec4 color) {
  float k = px / kBakedFontPixels;
  for (size_t i = from; i < to;) {
    const stbtt_packedchar& g = font_->glyph(nextCodepoint(s, i));
    Vec2 a{pen.x + g.xoff * k, pen.y - g.yoff2 * k}, b{pen.x + g.xoff2 * k, pen.y - g.yoff * k};
    Vec2 uvA{g.x0 / float(kAtlasSize), g.y1 / float(kAtlasSize)}, uvB{g.x1 / float(kAtlasSize), g.y0 / float(kAtlasSize)};
    UiVertex v[4] = {{{a.x, a.y}, uvA, color}, {{b.x, a.y}, {uvB.x, uvA.y}, color}, {b, uvB, color}, {{a.x, b.y}, {uvA.x, uvB.y}, color}};
    for (int j : {0, 1, 2, 0, 2, 3}) ui_.push_back(v[j]);
    pen.x += g.xadvance * k;
  }
}

namespace {
// A chosen quiet button (a tab) takes the common face; a switched-on common one its own green.
Vec4 faceOf(const Button& b) {
  switch (b.face) {
    case ButtonFace::Primary:
      return kPrimary;
    case ButtonFace::Quiet:
      return b.switchedOn ? kButton : kQuiet;
    case ButtonFace::Standard:
      break;
  }
  return b.switchedOn ? kSwitchedOn : kButton;
}
}  // namespace

void FrameBuilder::button(Vec4 face, bool enabled, const ScreenRect& r, const PointerState& pointer) {
  bool hover = r.contains(pointer.position);
  // Hovered, a little lighter: white on it still reads at 4.5:1.
  Vec4 c = !enabled ? kDisabled : hover && pointer.down ? face * 0.75f : hover ? face * 1.08f : face;
  c.a = face.a;
  Vec4 shadow{face.r * 0.35f, face.g * 0.35f, face.b * 0.35f, 0.9f};
  shape(SpriteShape::Rounded, r.corner + Vec2{0, -4}, r.size, shadow, shadow);
  shape(SpriteShape::Rounded, r.corner, r.size, c * 0.85f, c);
}

void FrameBuilder::buildUi(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay,
                           const FrameReport& report) {
  ui_.clear();
  // The input phase's layout, so what is drawn is what a finger reaches.
  UiLayout layout = rt.inputDispatch().layout();
  Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  if (layout.screen() != size) layout = UiLayout(Viewport{size, layout.viewport().density});
  uiScale_ = layout.scale();
  textScale_ = rt.textScale();
  for (Component* element : rt.uiElements()) {
    if (!element->isActiveAndEnabled()) continue;
    const UiPlace& place = *placeOf(*element);
    ScreenRect r = layout.place(place);
    if (auto* i = dynamic_cast<Image*>(element)) {
      image(*i, r);
    } else if (auto* b = dynamic_cast<Button*>(element)) {
      // The full-screen start prompt is a press anywhere, not a drawn button.
      if (!b->plain && !coversScreen(place.on(layout.upright()))) button(faceOf(*b), b->interactable && !b->looksDisabled, r, pointer);
    } else if (auto* l = static_cast<Label*>(element); !l->developerOnly) {
      label(*l, layout);
    }
  }
  adOverlay(rt, layout, pointer);
  focusRing(rt, layout);
  if (developerOverlay) developerLabels(rt, layout, report);
}

// Around the button that keys and pads press: the ad's close while an ad is on screen.
void FrameBuilder::focusRing(Runtime& rt, const UiLayout& layout) {
  const InputDispatch& input = rt.inputDispatch();
  if (!input.ringShown()) return;
  ScreenRect around;
  if (const AdOnScreen* ad = rt.ads().onScreen()) {
    around = !ad->asking ? layout.adCloseButton() : input.closeAnywayFocused() ? layout.adCloseAnyway() : layout.adKeepWatching();
  } else if (const Button* b = input.focused()) {
    around = layout.place(b->rect);
  } else {
    return;
  }
  // A rounded ring just outside the button's own rounded face: the band between two rounded
  // boxes about the same corner centres.
  float gap = 3 * layout.scale(), line = std::max(2.0f, 2.5f * layout.scale());
  Vec2 a = around.corner - Vec2{gap, gap}, size = around.size + Vec2{2 * gap, 2 * gap};
  float r = std::min(std::min(around.size.x, around.size.y) * kCornerShare, kLargestCorner * uiScale_) + gap;
  const Vec2 corners[] = {{size.x - r, size.y - r}, {r, size.y - r}, {r, r}, {size.x - r, r}};
  auto at = [&](int k, float reach) {
    int c = (k / (kCornerPoints + 1)) % 4, i = k % (kCornerPoints + 1);
    float angle = kTwoPi * (static_cast<float>(c) + static_cast<float>(i) / kCornerPoints) / 4;
    return onEllipse(a + corners[c], Vec2{reach, reach}, angle);
  };
  const int points = 4 * (kCornerPoints + 1);
  float inner = std::max(r - line, 0.0f);
  for (int k = 0; k < points; ++k) {
    Vec2 oa = at(k, r), ob = at(k + 1, r), ia = at(k, inner), ib = at(k + 1, inner);
    for (Vec2 p : {oa, ob, ib, oa, ib, ia}) ui_.push_back(UiVertex{p, font_->white, kFocusRing});
  }
}

float FrameBuilder::textPixels(const Label& l, const UiLayout& layout, float textScale) const {
  Vec2 box = layout.place(l.rect).size;
  const std::string& shown = l.shown();
  float own = fittedSize(shown, l.fontSize * layout.scale(), box);
  if (textScale <= 1) return own;
  return std::max(own, fittedSize(shown, l.fontSize * layout.scale() * textScale, box));
}

// A label with a drop shadow, or with an outline round it where it asks for one.
// A label with no colour (an icon's words for a screen reader) is not drawn.
void FrameBuilder::label(const Label& l, const UiLayout& layout) {
  const std::string& shown = l.shown();
  if (shown.empty() || l.color.a <= 0) return;
  ScreenRect r = layout.place(l.rect);
  float px = textPixels(l, layout, textScale_);
  if (l.outline > 0) {
    float w = l.outline * layout.scale();
    Vec4 edge{0.12f, 0.06f, 0.22f, l.color.a};
    Vec4 side{l.color.r * 0.55f, l.color.g * 0.4f, l.color.b * 0.3f, l.color.a};
    float deep = l.depth * layout.scale();
    for (float d = deep; d > 0; d -= std::max(1.0f, 0.5f * layout.scale())) {
      for (Vec2 o : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}}) text(shown, r.corner + Vec2{0, -d} + o * w, r.size, px, edge, l.across);
      text(shown, r.corner + Vec2{0, -d}, r.size, px, side, l.across);
    }
    text(shown, r.corner + Vec2{w, -2.5f * w}, r.size, px, Vec4{0, 0, 0, 0.45f * l.color.a}, l.across);
    for (Vec2 d : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}, Vec2{-0.7f, -0.7f}, Vec2{0.7f, -0.7f}, Vec2{-0.7f, 0.7f}, Vec2{0.7f, 0.7f}}) {
      text(shown, r.corner + d * w, r.size, px, edge, l.across);
    }
  } else {
    text(shown, r.corner + Vec2{2, -2}, r.size, px, Vec4{0, 0, 0, 0.55f * l.color.a}, l.across);
  }
  text(shown, r.corner, r.size, px, l.color, l.across);
}

// Over everything, the ad included: each developer label on a dark backing just around its text,
// and along the bottom the scene's render scale, the frames' times and what each sent.
void FrameBuilder::developerLabels(Runtime& rt, const UiLayout& layout, const FrameReport& report) {
  char line[128];
  std::snprintf(line, sizeof line, "render scale %.0f%% of %.0fx%.0f\nframes %.1f ms, p95 %.1f ms; %.1f KB sent a frame",
                100.0 * report.renderScale, static_cast<double>(layout.screen().x), static_cast<double>(layout.screen().y),
                static_cast<double>(report.medianMs), static_cast<double>(report.p95Ms), static_cast<double>(report.uploadKb));
  ScreenRect safe = layout.safeArea();
  float px = 12 * layout.scale();
  Vec2 extent = textExtent(line, px) + Vec2{12, 8};
  Vec2 corner{safe.centre().x - extent.x * 0.5f, safe.corner.y};
  rect(ui_, corner, extent, kDeveloperBacking, kDeveloperBacking);
  text(line, corner, extent, px, Vec4{1, 1, 1, 1});
  for (Component* element : rt.uiElements()) {
    auto* l = dynamic_cast<Label*>(element);
    if (!l || !l->developerOnly || !l->isActiveAndEnabled() || l->text().empty()) continue;
    ScreenRect r = layout.place(l->rect);
    Vec2 extent = textExtent(l->text(), textPixels(*l, layout, textScale_)) + Vec2{12, 8};
    Vec2 backing = r.corner + (r.size - extent) * 0.5f;
    rect(ui_, backing, extent, kDeveloperBacking, kDeveloperBacking);
    label(*l, layout);
  }
}

// The house ad: full screen, a countdown, and a close button that is always there.
void FrameBuilder::adOverlay(Runtime& rt, const UiLayout& layout, const PointerState& pointer) {
  const AdOnScreen* ad = rt.ads().onScreen();
  if (!ad) return;
  Vec2 whole = layout.screen();
  adTrailer(layout, rt.time().unscaledTime);
  // The words on dark bands across the top and the bottom of the trailer.
  Vec4 band{0.03f, 0.04f, 0.1f, 0.82f};
  float scale = layout.scale();
  // The top band: the slogan, the logo over it, and upright above them room for the close button,
  // which sideways stands beside the logo.
  float topBand = layout.upright() ? 150 : 96;
  rect(ui_, Vec2{0, whole.y - topBand * scale}, Vec2{whole.x, topBand * scale}, band, band);
  rect(ui_, Vec2{0, 0}, Vec2{whole.x, 44 * scale}, band, band);
  bool rewarded = ad->format == AdFormat::Rewarded;
  Vec2 top{0, whole.y - topBand * scale};
  const Vec2 logoBox{whole.x, 56 * scale}, sloganBox{whole.x, 36 * scale};
  text("lanedash", top + Vec2{0, 32 * scale}, logoBox, fittedSize("lanedash", 48 * scale, logoBox), Vec4{0.98f, 0.78f, 0.2f, 1});
  const std::string& slogan = worded(rt, "Run. Jump. Roll. Collect.");
  text(slogan, top, sloganBox, fittedSize(slogan, 20 * scale, sloganBox), Vec4{1, 1, 1, 1});
  if (ad->asking) {
    adQuestion(rt, layout, pointer);
    return;
  }
  char line[64];
  if (ad->secondsLeft > 0) {
    std::snprintf(line, sizeof line, rewarded ? "Reward in %d s" : "Ad ends in %d s", static_cast<int>(std::ceil(ad->secondsLeft)));
  } else {
    std::snprintf(line, sizeof line, "%s", rewarded ? "Reward earned - close the ad" : "Close the ad");
  }
  const std::string& shown = worded(rt, line);
  const Vec2 lineBox{whole.x, 44 * scale};
  text(shown, Vec2{0, 0}, lineBox, fittedSize(shown, 18 * scale, lineBox), Vec4{0.85f, 0.9f, 1, 1});
  ScreenRect close = layout.adCloseButton();
  button(kButton, true, close, pointer);
  const std::string& closeText = worded(rt, "Close");
  text(closeText, close.corner, close.size, fittedSize(closeText, 18 * scale, close.size), Vec4{1, 1, 1, 1});
}

// The runtime's words for a text the frame draws itself, in the player's language.
const std::string& FrameBuilder::worded(const Runtime& rt, std::string_view s) {
  rt.word(s, worded_);
  return worded_;
}

// Over the paused ad, in place of its countdown: whether to lose the reward, with its two answers.
void FrameBuilder::adQuestion(const Runtime& rt, const UiLayout& layout, const PointerState& pointer) {
  float scale = layout.scale();
  Vec4 shade{0, 0, 0, 0.55f};
  rect(ui_, Vec2{0, 0}, layout.screen(), shade, shade);
  ScreenRect box = layout.adQuestion();
  Vec4 panel{0.14f, 0.12f, 0.26f, 1};
  rect(ui_, box.corner, box.size, panel, panel);
  Vec2 top{box.corner.x, box.corner.y + box.size.y * 0.55f};
  Vec2 band{box.size.x, box.size.y * 0.45f};
  const std::string& question = worded(rt, "Close the ad and lose the reward?");
  text(question, top, band, fittedSize(question, 18 * scale, band - Vec2{16 * scale, 0}), Vec4{1, 1, 1, 1});
  for (auto [answer, place] : {std::pair{"Close anyway", layout.adCloseAnyway()}, std::pair{"Keep watching", layout.adKeepWatching()}}) {
    button(kButton, true, place, pointer);
    const std::string& shown = worded(rt, answer);
    text(shown, place.corner, place.size, fittedSize(shown, 18 * scale, place.size - Vec2{8 * scale, 0}), Vec4{1, 1, 1, 1});
  }
}
