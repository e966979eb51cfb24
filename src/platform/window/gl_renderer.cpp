// OpenGL ES 3 scene and UI drawing.
#include "platform/window/gl_renderer.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <vector>

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window/figure_pose.h"

namespace {
// ---- look

constexpr Vec3 kSkyTop{0.30f, 0.55f, 0.92f};
// Serves as the lower end of the sky and as the fog colour in scene 2, so distant objects fade
// into the backdrop behind them.
constexpr Vec3 kSkyHorizon{0.86f, 0.90f, 0.96f};
constexpr Vec3 kMenuSkyTop{0.16f, 0.18f, 0.42f};
// Doubles as the fog colour in the other scenes, for the same blending into the sky.
constexpr Vec3 kMenuSkyBottom{0.45f, 0.30f, 0.55f};
// Distances from the camera in world units: no fog up to 90, half at 225, nothing but fog colour
// from 360 on.
constexpr float kFogStart = 90, kFogEnd = 360;
// Element sizes, offsets and font sizes are given for a window of this size; Canvas converts them
// to real pixels.
constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
// Glyphs are rasterised once at this height and stretched when drawn, so text at 20 pixels uses
// them at half size.
constexpr float kBakedFontPixels = 40;
constexpr int kAtlasSize = 1024;
// Keeping the packer out of the last 8 rows leaves space between the glyphs and the white block,
// which fills the last 4.
constexpr int kAtlasPackedRows = 1016;  // the rows below hold a white block for solid quads
constexpr Vec4 kButton{0.16f, 0.47f, 0.88f, 0.95f};
constexpr Vec4 kPanel{0.07f, 0.09f, 0.17f, 0.88f};
const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// ---- shaders

const char* const kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in float iPattern;
uniform mat4 uViewProj;
uniform vec3 uCamera;
uniform vec4 uBend;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLocal;
out float vPattern;
out float vDistance;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 w = m * vec4(aPos, 1.0);
  vDistance = length(w.xyz - uCamera);
  float dz = max(w.z - uCamera.z, 0.0);
  w.x += uBend.x * dz * dz;
  w.y += uBend.y * dz * dz;
  gl_Position = uViewProj * w;
  vNormal = normalize(mat3(m) * aNormal);
  vColor = iColor;
  vLocal = aPos;
  vPattern = iPattern;
}
)";

// The pattern number arrives as an interpolated float, so it is tested against ranges around 1, 2
// and 3 rather than for equality. Pattern 0 gets plain shading, from 0.55 in shadow to 1.05 facing
// the light; above 2.5 the range is 0.9 to 1.2, which makes the object look brighter. Fog is mixed
// in last, over any pattern.
const char* const kSceneFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
in vec3 vLocal;
in float vPattern;
in float vDistance;
uniform vec3 uFog;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
  vec3 light = normalize(vec3(0.35, 0.85, -0.4));
  float diffuse = max(dot(normalize(vNormal), light), 0.0);
  vec3 c = vColor.rgb * (0.55 + 0.5 * diffuse);
  if (vPattern > 0.5 && vPattern < 1.5) {
    // Red trains: bands along their length.
    c *= 0.78 + 0.22 * step(0.5, fract(vLocal.y * 5.0));
  } else if (vPattern > 1.5 && vPattern < 2.5) {
    // Green trains and buildings: a grid of windows.
    vec2 cell = fract(vec2(vLocal.y * 6.0, (vLocal.x + vLocal.z) * 8.0));
    c *= 1.0 - 0.3 * step(0.45, cell.x) * step(0.4, cell.y);
  } else if (vPattern > 2.5) {
    c = vColor.rgb * (0.9 + 0.3 * diffuse);
  }
  float fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  outColor = vec4(mix(c, uFog, fog), vColor.a);
}
)";

// Maps window pixels with y up to clip space: x = 640 in a window 1280 wide becomes 0, the middle.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// The atlas stores coverage in its red channel. Solid quads point at the white block, where
// coverage is 1, so shapes and text share one program and can go out in one draw call.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() { outColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r); }
)";

// A handle comes back even when compiling fails; the caller learns of the failure from a non-empty
// error.
GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
  }
  return s;
}

GLuint link(const char* vertex, const char* fragment, std::string& error) {
  GLuint p = glCreateProgram();
  GLuint v = compile(GL_VERTEX_SHADER, vertex, error);
  GLuint f = compile(GL_FRAGMENT_SHADER, fragment, error);
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // A shader still attached to a program is merely marked for deletion here and goes when the
  // program does.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  // A compile error already explains why linking failed, so its text is kept.
  if (!ok && error.empty()) error = "shader program does not link";
  return p;
}

// ---- meshes: position and normal per vertex, triangles

struct Vertex {
  // makeMesh describes this layout to GL by byte offset, with the normal right after the position.
  // A new field or a new order has to be matched there.
  Vec3 position;
  Vec3 normal;
};

// Corners run around the edge and split into a-b-c and a-c-d. The normal follows the right-hand
// rule, so listing them counter-clockwise as seen from outside makes it point outward. It is
// shared by the six vertices, which gives flat shading.
void quad(std::vector<Vertex>& v, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  for (Vec3 p : {a, b, c, a, c, d}) v.push_back({p, n});
}

// The three corners must not lie on one line, or the cross product is zero and normalising it
// yields no usable normal.
void triangle(std::vector<Vertex>& v, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  for (Vec3 p : {a, b, c}) v.push_back({p, n});
}

// One unit wide and centred on the origin, so an instance's scale is its full extent, not half of
// it.
std::vector<Vertex> boxMesh() {
  std::vector<Vertex> v;
  const float h = 0.5f;
  quad(v, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
  quad(v, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});
  quad(v, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});
  quad(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
  quad(v, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});
  quad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
  return v;
}

// Rising along +z: flat at the near end, full height at the far end.
std::vector<Vertex> rampMesh() {
  // Five faces: slope, far wall, floor and two triangular sides. The near end has no height and
  // needs no wall.
  std::vector<Vertex> v;
  const float h = 0.5f;
  quad(v, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});
  quad(v, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
  quad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
  triangle(v, {h, -h, -h}, {h, h, h}, {h, -h, h});
  triangle(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h});
  return v;
}

// A disc facing z, as coins stand facing the runner.
std::vector<Vertex> coinMesh() {
  std::vector<Vertex> v;
  const int n = 20;
  const float r = 0.5f, h = 0.5f;
  for (int i = 0; i < n; ++i) {
    // Each of the 20 slices spans 18 degrees and adds two cap triangles and a rim quad, 12
    // vertices in all, so the mesh has 240. The depth is a full unit, so the instance's scale
    // decides how thin the disc looks.
    float a0 = 6.2831853f * static_cast<float>(i) / n, a1 = 6.2831853f * static_cast<float>(i + 1) / n;
    Vec3 p0{r * std::cos(a0), r * std::sin(a0), 0}, p1{r * std::cos(a1), r * std::sin(a1), 0};
    triangle(v, Vec3{0, 0, -h}, p0 + Vec3{0, 0, -h}, p1 + Vec3{0, 0, -h});
    triangle(v, Vec3{0, 0, h}, p1 + Vec3{0, 0, h}, p0 + Vec3{0, 0, h});
    quad(v, p0 + Vec3{0, 0, -h}, p0 + Vec3{0, 0, h}, p1 + Vec3{0, 0, h}, p1 + Vec3{0, 0, -h});
  }
  return v;
}

std::vector<Vertex> diamondMesh() {
  std::vector<Vertex> v;
  const Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  // The ring sits above the middle, at 0.1, which leaves 0.4 above it and 0.6 below: a short crown
  // and a long point.
  const Vec3 ring[4] = {{0.5f, 0.1f, 0}, {0, 0.1f, 0.5f}, {-0.5f, 0.1f, 0}, {0, 0.1f, -0.5f}};
  for (int i = 0; i < 4; ++i) {
    // The modulo closes the ring: at i = 3 the next corner is 0 again.
    triangle(v, top, ring[(i + 1) % 4], ring[i]);
    triangle(v, bottom, ring[i], ring[(i + 1) % 4]);
  }
  return v;
}

// ---- instances

struct Instance {
  // Uploaded as raw bytes and read by makeMesh's attributes as four matrix columns, a colour at
  // byte 64 and the pattern at byte 80. The fields must stay floats in this order.
  Mat4 model;
  Vec4 color;
  float pattern;
};

struct MeshBuffers {
  GLuint vao = 0, vertices = 0, instances = 0;
  GLsizei vertexCount = 0;
  // Counts the instances the GPU buffer has room for; the size of batch is this frame's number.
  size_t capacity = 0;
  std::vector<Instance> batch;
};

// Copied to the GPU as it stands, at the offsets makeUiBuffer declares. Positions are window
// pixels with y up.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Vec4 color;
};


// Layout of the reference canvas on the window: anchors follow the window, sizes scale with it.
struct Canvas {
  // The scale is the smaller of the two ratios, so the reference area fits: 1920x720 gives
  // min(1.5, 1) = 1. Anchors still use the real width and height, which keeps edge elements at the
  // window's edge.
  float width, height, scale;
  Canvas(int w, int h)
      : width(static_cast<float>(w)), height(static_cast<float>(h)),
        scale(std::min(static_cast<float>(w) / kReferenceWidth, static_cast<float>(h) / kReferenceHeight)) {}
  // Lower-left corner and size in window pixels.
  void place(const UiRect& r, Vec2& corner, Vec2& size) const {
    size = r.size * scale;
    // With scale 0.5 in a 640x360 window, anchor (1, 1) and offset (-90, -70) put the centre at
    // (595, 325).
    Vec2 centre{r.anchor.x * width + r.offset.x * scale, r.anchor.y * height + r.offset.y * scale};
    corner = centre - size * 0.5f;
  }
};

// Edges count as inside, so a point on the border shared by two rectangles hits both, and the
// order of testing decides.
bool inside(Vec2 p, Vec2 corner, Vec2 size) {
  return p.x >= corner.x && p.y >= corner.y && p.x <= corner.x + size.x && p.y <= corner.y + size.y;
}

// In reference units, leaves 20 to the right of the button and 30 above it.
const UiRect kAdClose{{1, 1}, {-90, -70}, {140, 80}};

// Decodes one UTF-8 sequence at `i`, moving `i` past it; a broken byte reads as '?'.
unsigned nextCodepoint(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned c = byte(i++);
  // The lead byte tells how many bytes follow: three from 0xF0, two from 0xE0, one from 0xC0.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // A continuation byte with no lead byte before it is consumed alone, so the caller's loop still
  // moves on.
  if (c >= 0x80 && extra == 0) return '?';
  // Keeps the payload bits of the lead byte. For C5 9F, 0xC5 & 0x1F is 5, and (5 << 6) | 0x1F
  // gives 351, a letter in the second glyph range.
  unsigned code = extra == 0 ? c : c & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    // Leaves i on the offending byte, which may itself start a valid character, and stops before
    // reading past the end of the text.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return '?';
    code = (code << 6) | (byte(i++) & 0x3F);
  }
  return code;
}
}  // namespace

// Holds the GL handles and the frame's staging data. Scene objects gather in one batch per mesh
// and UI shapes in a single vertex list; each is uploaded and drawn in one go.
struct GlRenderer::Impl {
  GLuint sceneProgram = 0, uiProgram = 0, atlas = 0, uiVao = 0, uiBuffer = 0;
  // Room in the GPU buffer, in vertices. It starts at 0, so the first flush allocates the storage.
  size_t uiCapacity = 0;
  MeshBuffers meshes[static_cast<int>(Mesh::Count)];
  std::vector<UiVertex> ui;
  // Glyphs 32..126 and 160..383 (Latin-1 and Latin Extended-A, which hold the Turkish letters).
  stbtt_packedchar ascii[95];
  stbtt_packedchar latin[224];
  // Texture coordinates of the white block, set by loadFont; gradient depends on them for solid
  // colour.
  Vec2 white{0, 0};

  bool loadFont(std::string& error) {
    std::ifstream in(kFontPath, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading a missing file gives no bytes, so this one test covers both a missing and an empty
    // font.
    if (ttf.empty()) {
      error = std::string("cannot read the font ") + kFontPath + " (package fonts-dejavu-core)";
      return false;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    stbtt_pack_context pack;
    // One texel of padding keeps linear filtering from picking up a neighbouring glyph.
    stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasPackedRows, kAtlasSize, 1, nullptr);
    // Double horizontal resolution smooths glyphs that land between pixels; offsets and advances
    // remain in baked-size units.
    stbtt_PackSetOversampling(&pack, 2, 1);
    stbtt_pack_range ranges[2] = {};
    // Each range names the first code, the count and the array to fill. The counts must equal the
    // array sizes, or the packer writes past them.
    ranges[0] = {kBakedFontPixels, 32, nullptr, 95, ascii, 0, 0};
    ranges[1] = {kBakedFontPixels, 160, nullptr, 224, latin, 0, 0};
    int packed = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges, 2);
    stbtt_PackEnd(&pack);
    if (!packed) {
      error = "the font's glyphs do not fit the atlas";
      return false;
    }
    for (int y = kAtlasSize - 4; y < kAtlasSize; ++y) {
      for (int x = 0; x < 4; ++x) pixels[static_cast<size_t>(y) * kAtlasSize + x] = 255;
    }
    // The middle of the 4x4 block, two texels in from its edges, so filtering blends white with
    // white.
    white = Vec2{2.0f / kAtlasSize, (kAtlasSize - 2.0f) / kAtlasSize};
    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps. None are uploaded, so without this line the
    // texture would be incomplete and unusable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
  }

  // An attribute pointer remembers the array buffer bound when it is set. The vertex buffer is
  // therefore bound for attributes 0 and 1, and the instance buffer for the rest.
  void makeMesh(Mesh kind, const std::vector<Vertex>& vertices) {
    MeshBuffers& m = meshes[static_cast<int>(kind)];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(sizeof(Vec3)));
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    // A mat4 takes four attribute slots, one per column: locations 2 to 5, then the colour at 6
    // and the pattern at 7, matching the vertex shader.
    for (int i = 0; i < 6; ++i) {
      GLuint at = static_cast<GLuint>(2 + i);
      glEnableVertexAttribArray(at);
      int width = i == 5 ? 1 : 4;
      glVertexAttribPointer(at, width, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(sizeof(Vec4) * i));
      // Advances once per instance instead of once per vertex, so a whole mesh shares one matrix
      // and colour.
      glVertexAttribDivisor(at, 1);
    }
    m.vertexCount = static_cast<GLsizei>(vertices.size());
    m.batch.reserve(1024);
  }

  // Records the vertex layout and leaves the buffer without storage; flushUi allocates it when
  // vertices first arrive.
  void makeUiBuffer() {
    glGenVertexArrays(1, &uiVao);
    glBindVertexArray(uiVao);
    glGenBuffers(1, &uiBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(sizeof(Vec2)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(2 * sizeof(Vec2)));
    ui.reserve(16384);
  }

  // ---- scene

  void add(Mesh kind, const Mat4& model, Vec4 color, int pattern) {
    meshes[static_cast<int>(kind)].batch.push_back({model, color, static_cast<float>(pattern)});
  }

  void collect(Runtime& rt, float clock) {
    // Batches are rebuilt from scratch each frame. Clearing keeps their memory, so a steady scene
    // stops allocating.
    for (MeshBuffers& m : meshes) m.batch.clear();
    for (MeshRenderer* r : rt.meshRenderers()) {
      if (!r->visible || !r->isActiveAndEnabled()) continue;
      const Transform& t = r->transform();
      Vec3 position, scale;
      t.placement(position, scale);
      Quat rotation = t.rotation();
      // The offset is scaled and turned along with the object: at scale 2, an unrotated offset of
      // 1 upwards moves the mesh up by 2.
      Mat4 m = glm::translate(Mat4(1), position + rotation * (scale * r->offset)) * glm::mat4_cast(rotation);
      if (r->mesh != Mesh::Figure) {
        // The scale multiplies on the right and so acts on the mesh before the rotation; the other
        // way round, a turned box would be skewed.
        add(r->mesh, glm::scale(m, scale * r->size), r->color, r->pattern);
        continue;
      }
      // The figure's frame has its feet at the origin and a height of 1.
      Mat4 frame = glm::scale(m, scale * r->size);
      // The animator is optional; without one the figure is posed from an empty state and trigger.
      const Animator* a = r->gameObject().get<Animator>();
      std::string_view state = a ? std::string_view(a->state()) : std::string_view();
      std::string_view trigger = a ? std::string_view(a->lastTrigger()) : std::string_view();
      for (const FigurePart& part : poseFigure(state, trigger, a ? a->stateTime() : 0, clock, r->color)) {
        // Body parts join the box batch and are drawn with the ordinary boxes, so the figure's own
        // batch stays empty and the draw loop skips it.
        add(Mesh::Box, frame * part.transform, part.color, 0);
      }
    }
  }

  FrameStats drawScene(Runtime& rt, int width, int height) {
    FrameStats stats;
    GameObject* cameraObject = rt.find("Main Camera");
    // With no camera object the scene is left out and the counts stay zero, while sky and UI still
    // appear.
    if (!cameraObject) return stats;
    const Camera* camera = cameraObject->get<Camera>();
    // Unscaled time keeps the clock for the cycles moving when the time scale is 0.
    collect(rt, static_cast<float>(rt.time().unscaledTime));
    Vec3 eye = cameraObject->transform().position();
    Quat turn = cameraObject->transform().rotation();
    // The camera looks along its own +z axis, with its own +y as up.
    Mat4 view = glm::lookAt(eye, eye + turn * Vec3{0, 0, 1}, turn * Vec3{0, 1, 0});
    // The world's x grows to the right on screen: mirror the right-handed view.
    view = glm::scale(Mat4(1), Vec3{-1, 1, 1}) * view;
    // A window of height 0 would otherwise divide by zero.
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    float fov = camera ? camera->fieldOfView : 60.0f;
    float farClip = camera ? camera->farClip : 400.0f;
    Mat4 viewProj = glm::perspective(glm::radians(fov), aspect, 0.3f, farClip) * view;
    // The shader shifts vertices by bend times the square of the distance ahead: y = -0.001 lowers
    // a point 100 units away by 10. Its x and y components are the ones used.
    Vec4 bend = rt.material("World").vector("_QOffset");
    Vec3 fog = rt.sceneIndex() == 2 ? kSkyHorizon : kMenuSkyBottom;

    glEnable(GL_DEPTH_TEST);
    // The mirrored view reverses the winding of triangles on screen, so culling with GL's default
    // settings would drop the faces turned towards the camera.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(sceneProgram);
    glUniformMatrix4fv(glGetUniformLocation(sceneProgram, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(glGetUniformLocation(sceneProgram, "uCamera"), 1, glm::value_ptr(eye));
    glUniform4fv(glGetUniformLocation(sceneProgram, "uBend"), 1, glm::value_ptr(bend));
    glUniform3fv(glGetUniformLocation(sceneProgram, "uFog"), 1, glm::value_ptr(fog));
    glUniform2f(glGetUniformLocation(sceneProgram, "uFogRange"), kFogStart, kFogEnd);
    for (MeshBuffers& m : meshes) {
      if (m.batch.empty()) continue;
      glBindVertexArray(m.vao);
      glBindBuffer(GL_ARRAY_BUFFER, m.instances);
      size_t bytes = m.batch.size() * sizeof(Instance);
      if (m.batch.size() > m.capacity) {
        // Takes the vector's capacity rather than its size, so the GPU buffer grows in the same
        // jumps and is not reallocated for each added object.
        m.capacity = m.batch.capacity();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.capacity * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
      }
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m.batch.data());
      glDrawArraysInstanced(GL_TRIANGLES, 0, m.vertexCount, static_cast<GLsizei>(m.batch.size()));
      ++stats.drawCalls;
      stats.instances += static_cast<int>(m.batch.size());
    }
    // UI quads rely on drawing order and have no depth of their own. The next frame's sky also
    // needs the test off.
    glDisable(GL_DEPTH_TEST);
    return stats;
  }

  // ---- UI

  void rect(Vec2 corner, Vec2 size, Vec4 color) { gradient(corner, size, color, color); }

  void gradient(Vec2 corner, Vec2 size, Vec4 bottom, Vec4 top) {
    Vec2 a = corner, b = corner + size;
    // Corners go round from the lower left. The GPU blends bottom and top colours across the
    // height.
    UiVertex v[4] = {{{a.x, a.y}, white, bottom}, {{b.x, a.y}, white, bottom}, {{b.x, b.y}, white, top}, {{a.x, b.y}, white, top}};
    for (int i : {0, 1, 2, 0, 2, 3}) ui.push_back(v[i]);
  }

  const stbtt_packedchar* glyph(unsigned code) const {
    if (code >= 32 && code < 127) return &ascii[code - 32];
    if (code >= 160 && code < 384) return &latin[code - 160];
    // Characters in neither range are shown as a question mark, so a lookup never leaves the two
    // arrays.
    return &ascii['?' - 32];
  }

  // Adds up advances at the baked size and scales once at the end. glyphs steps the pen by the
  // same advances; if the two differed, text would sit off centre.
  float lineWidth(const std::string& text, size_t from, size_t to, float px) const {
    float w = 0;
    for (size_t i = from; i < to;) w += glyph(nextCodepoint(text, i))->xadvance;
    return w * px / kBakedFontPixels;
  }

  // Text centred in its box, line by line; window pixels with y up.
  void text(const std::string& s, Vec2 corner, Vec2 size, float px, Vec4 color) {
    int lines = 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    // A closing newline opens no extra line, so "a\n" is centred like "a".
    if (!s.empty() && s.back() == '\n') --lines;
    float lineHeight = px * 1.2f;
    // The top of the whole block of lines. For a box from 0 to 100 with two lines at 20 pixels,
    // the line height is 24, top is 74 and the baselines fall at 55 and 31.
    float top = corner.y + size.y * 0.5f + lineHeight * static_cast<float>(lines) * 0.5f;
    size_t start = 0;
    for (int line = 0; line < lines; ++line) {
      size_t end = s.find('\n', start);
      if (end == std::string::npos) end = s.size();
      float baseline = top - lineHeight * static_cast<float>(line) - px * 0.95f;
      float x = corner.x + (size.x - lineWidth(s, start, end, px)) * 0.5f;
      glyphs(s, start, end, Vec2{x, baseline}, px, color);
      // Steps over the newline. After the last line this may point past the end, but the line
      // count has already ended the loop.
      start = end + 1;
    }
  }

  void glyphs(const std::string& s, size_t from, size_t to, Vec2 pen, float px, Vec4 color) {
    float k = px / kBakedFontPixels;
    for (size_t i = from; i < to;) {
      const stbtt_packedchar& g = *glyph(nextCodepoint(s, i));
      // The packer's offsets grow downwards and the window's y grows upwards, so they are
      // subtracted, and yoff2 gives the lower edge.
      Vec2 a{pen.x + g.xoff * k, pen.y - g.yoff2 * k}, b{pen.x + g.xoff2 * k, pen.y - g.yoff * k};
      // The atlas rows also run downwards: the lower edge of the quad takes y1, the upper edge y0.
      Vec2 uvA{g.x0 / float(kAtlasSize), g.y1 / float(kAtlasSize)}, uvB{g.x1 / float(kAtlasSize), g.y0 / float(kAtlasSize)};
      UiVertex v[4] = {{{a.x, a.y}, uvA, color}, {{b.x, a.y}, {uvB.x, uvA.y}, color}, {b, uvB, color}, {{a.x, b.y}, {uvA.x, uvB.y}, color}};
      for (int j : {0, 1, 2, 0, 2, 3}) ui.push_back(v[j]);
      pen.x += g.xadvance * k;
    }
  }

  void shadowedText(const std::string& s, Vec2 corner, Vec2 size, float px, Vec4 color) {
    // Drawn first so the text covers it. The shadow's alpha follows the text's, so both fade
    // together.
    text(s, corner + Vec2{2, -2}, size, px, Vec4{0, 0, 0, 0.55f * color.a});
    text(s, corner, size, px, color);
  }

  // A listed sprite name sets the colour outright and the image's own colour is ignored; other
  // names use that colour.
  static Vec4 imageColor(const Image& image) {
    if (image.sprite == "panel") return kPanel;
    if (image.sprite == "shade") return Vec4{0, 0, 0, 0.45f};
    if (image.sprite == "level") return Vec4{0.98f, 0.78f, 0.2f, 1};
    if (image.sprite == "chest-open") return Vec4{0.72f, 0.45f, 0.18f, 1};
    if (image.sprite == "coin-icon") return Vec4{1.0f, 0.80f, 0.15f, 1};
    if (image.sprite == "diamond-icon") return Vec4{0.35f, 0.85f, 1.0f, 1};
    if (image.sprite == "orb-icon") return Vec4{0.55f, 0.75f, 1.0f, 1};
    return image.color;
  }

  void button(bool interactable, Vec2 corner, Vec2 size, const PointerState& pointer) {
    bool hover = inside(pointer.position, corner, size);
    Vec4 c = !interactable ? Vec4{0.45f, 0.47f, 0.52f, 0.9f} : hover && pointer.down ? kButton * 0.75f : hover ? kButton * 1.2f : kButton;
    // The hover and press factors scale alpha along with the colour, so it is set back to keep the
    // opacity the same in each state.
    c.a = kButton.a;
    // The same rectangle 4 pixels lower, queued first, leaves a dark lip showing under the button.
    rect(corner + Vec2{0, -4}, size, Vec4{0.03f, 0.12f, 0.3f, 0.8f});
    gradient(corner, size, c * 0.85f, c);
  }

  void drawUi(Runtime& rt, int width, int height, const PointerState& pointer, FrameStats& stats) {
    Canvas canvas(width, height);
    Vec2 corner, size;
    // List order is drawing order, so later elements cover earlier ones. What is neither an image
    // nor a button is cast to a label unchecked: another kind of element needs its own branch
    // before it may register.
    for (Component* element : rt.uiElements()) {
      if (!element->isActiveAndEnabled()) continue;
      if (auto* image = dynamic_cast<Image*>(element)) {
        canvas.place(image->rect, corner, size);
        rect(corner, size, imageColor(*image));
      } else if (auto* b = dynamic_cast<Button*>(element)) {
        canvas.place(b->rect, corner, size);
        // The full-screen start prompt is a press anywhere, not a drawn button.
        if (b->rect.size.x < kReferenceWidth * 0.9f) button(b->interactable, corner, size, pointer);
      } else if (auto* label = static_cast<Label*>(element); !label->text().empty()) {
        canvas.place(label->rect, corner, size);
        shadowedText(label->text(), corner, size, label->fontSize * canvas.scale, label->color);
      }
    }
    // Queued after the elements, so the ad lies over them in the same draw call.
    if (const AdOnScreen* ad = rt.ads().onScreen()) adOverlay(*ad, canvas, pointer);
    flushUi(width, height, stats);
  }

  // The house ad: full screen, a countdown, and a close button that is always there.
  void adOverlay(const AdOnScreen& ad, const Canvas& canvas, const PointerState& pointer) {
    rect(Vec2{0, 0}, Vec2{canvas.width, canvas.height}, Vec4{0.05f, 0.05f, 0.1f, 0.96f});
    Vec2 whole{canvas.width, canvas.height};
    bool rewarded = ad.format == AdFormat::Rewarded;
    text("lanedash", Vec2{0, canvas.height * 0.15f}, whole, 96 * canvas.scale, Vec4{0.98f, 0.78f, 0.2f, 1});
    text("Run. Jump. Roll. Collect.", Vec2{0, 0}, whole, 40 * canvas.scale, Vec4{1, 1, 1, 1});
    char line[64];
    if (ad.secondsLeft > 0) {
      // Rounding up shows 1 for the last fraction of a second, so the countdown never reads 0
      // while time is left.
      std::snprintf(line, sizeof line, rewarded ? "Reward in %d s" : "Ad ends in %d s", static_cast<int>(std::ceil(ad.secondsLeft)));
    } else {
      std::snprintf(line, sizeof line, "%s", rewarded ? "Reward earned - close the ad" : "Close the ad");
    }
    text(line, Vec2{0, -canvas.height * 0.2f}, whole, 36 * canvas.scale, Vec4{0.8f, 0.85f, 1, 1});
    Vec2 corner, size;
    // onAdCloseButton tests this same rectangle through the same Canvas, which keeps the drawn
    // button and the clickable area together.
    canvas.place(kAdClose, corner, size);
    button(true, corner, size, pointer);
    text("Close", corner, size, 32 * canvas.scale, Vec4{1, 1, 1, 1});
  }

  // Draws what has been queued and empties the list, so the sky and the later UI can both use it
  // without drawing anything twice.
  void flushUi(int width, int height, FrameStats& stats) {
    if (ui.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram);
    glUniform2f(glGetUniformLocation(uiProgram, "uScreen"), static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glUniform1i(glGetUniformLocation(uiProgram, "uAtlas"), 0);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    if (ui.size() > uiCapacity) {
      uiCapacity = ui.capacity();
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity * sizeof(UiVertex)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ui.size() * sizeof(UiVertex)), ui.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ui.size()));
    ++stats.drawCalls;
    ui.clear();
  }

  void sky(Runtime& rt, int width, int height, FrameStats& stats) {
    // The same scene test picks the fog colour in drawScene; changing one without the other would
    // show a seam at the horizon.
    bool run = rt.sceneIndex() == 2;
    Vec3 top = run ? kSkyTop : kMenuSkyTop, bottom = run ? kSkyHorizon : kMenuSkyBottom;
    gradient(Vec2{0, 0}, Vec2{static_cast<float>(width), static_cast<float>(height)}, Vec4(bottom, 1), Vec4(top, 1));
    // Sent now, ahead of the scene. With the depth test off it writes no depth, so whatever the
    // scene draws goes over it.
    flushUi(width, height, stats);
  }
};

// Makes no GL calls, so the object may exist before a context does; init does the GL work.
GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
GlRenderer::~GlRenderer() = default;

// Needs a current OpenGL ES 3 context. error must be empty on entry, since any text in it counts
// as failure. Nothing may be drawn after a false result: the meshes and the UI buffer have not
// been made.
bool GlRenderer::init(std::string& error) {
  Impl& g = *impl_;
  g.sceneProgram = link(kSceneVertex, kSceneFragment, error);
  g.uiProgram = link(kUiVertex, kUiFragment, error);
  if (!error.empty() || !g.loadFont(error)) return false;
  g.makeMesh(Mesh::Box, boxMesh());
  g.makeMesh(Mesh::Ramp, rampMesh());
  g.makeMesh(Mesh::Coin, coinMesh());
  g.makeMesh(Mesh::Diamond, diamondMesh());
  g.makeMesh(Mesh::Figure, boxMesh());
  g.makeUiBuffer();
  return true;
}

// Order makes the layers: sky, then scene, then UI. The size is in pixels, and showing the
// finished frame is left to the caller.
FrameStats GlRenderer::draw(Runtime& rt, int width, int height, const PointerState& pointer) {
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  FrameStats stats;
  impl_->sky(rt, width, height, stats);
  FrameStats scene = impl_->drawScene(rt, width, height);
  stats.drawCalls += scene.drawCalls;
  // Plain assignment is enough, because sky and UI add draw calls but no instances.
  stats.instances = scene.instances;
  impl_->drawUi(rt, width, height, pointer, stats);
  return stats;
}

// Walks the list from the end, the reverse of drawing order. Labels give no rectangle and are
// passed over. A disabled button is returned too, so the caller must not take the result as
// pressable.
Button* GlRenderer::buttonAt(Runtime& rt, Vec2 position, int width, int height) {
  Canvas canvas(width, height);
  const auto& elements = rt.uiElements();
  // The topmost element under the pointer takes the click: a panel shields what lies beneath it.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!(*it)->isActiveAndEnabled()) continue;
    const UiRect* rect = nullptr;
    auto* b = dynamic_cast<Button*>(*it);
    if (b) rect = &b->rect;
    if (auto* image = dynamic_cast<Image*>(*it)) rect = &image->rect;
    if (!rect) continue;
    Vec2 corner, size;
    canvas.place(*rect, corner, size);
    // When an image is hit, b is null, and the search ends there with no button.
    if (inside(position, corner, size)) return b;
  }
  return nullptr;
}

// Tests the position alone, in window pixels with y up; whether an ad is showing is for the caller
// to know.
bool GlRenderer::onAdCloseButton(Vec2 position, int width, int height) {
  Canvas canvas(width, height);
  Vec2 corner, size;
  canvas.place(kAdClose, corner, size);
  return inside(position, corner, size);
}
