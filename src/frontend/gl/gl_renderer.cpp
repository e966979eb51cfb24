// OpenGL ES 3 drawing of the frames the builder lays out.
#include "frontend/gl/gl_renderer.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "frontend/gl/frame_builder.h"
#include "platform/looks.h"

namespace {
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

// Lights, patterns and fogs one mesh fragment. The pattern number arrives as a float, so each
// whole value is matched by a range around it: 1 gives bands, 2 a grid, anything above 2.5 a
// brighter and flatter shade, and 0 none of these. Unlit faces keep 0.55 of their colour and fully
// lit ones reach 1.05. Fog grows linearly over uFogRange: with a range of 20 to 60, a distance of
// 40 mixes in half of uFog. The distance was taken before the bend, so bending the world does not
// change its fog.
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

// The scene drawn at a lower resolution, stretched over the screen: one triangle that covers it.
const char* const kStretchVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Samples the scene at the interpolated corner. Vertex ids 0, 1 and 2 give corners (0,0), (2,0)
// and (0,2), so the triangle reaches from -1 to 3 in clip space and the part left on screen
// carries coordinates from 0 to 1.
const char* const kStretchFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 outColor;
void main() { outColor = texture(uScene, vUv); }
)";

// Maps pixel positions, y up from the bottom left, to clip space: on a 1280 by 720 screen, (640,
// 360) lands on (0, 0). The division uses uScreen and not the viewport, so the same vertices also
// fill a smaller target.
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

// The atlas holds one channel, which only scales the vertex alpha; the colour comes wholly from
// the vertex.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() { outColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r); }
)";

// Returns the shader name even when compilation fails. Failure shows only in `error`, which a
// later failing shader overwrites, so callers must test the string and not the result.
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

// Like compile, reports failure through `error` alone and still returns the program.
GLuint link(const char* vertex, const char* fragment, std::string& error) {
  GLuint p = glCreateProgram();
  GLuint v = compile(GL_VERTEX_SHADER, vertex, error);
  GLuint f = compile(GL_FRAGMENT_SHADER, fragment, error);
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // A shader attached to a program is only marked for deletion here and lives on until the program
  // goes.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  // A compile log already in `error` names the real cause, so the general link message does not
  // replace it.
  if (!ok && error.empty()) error = "shader program does not link";
  return p;
}

// ---- buffers

struct MeshBuffers {
  GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
  GLsizei indexCount = 0;
  size_t capacity = 0;  // instances the buffer holds
};

// Uploads `items` into the bound array buffer. The buffer is given fresh storage each time, so the
// driver need not wait for the frame still drawing from the old one.
template <class T>
void upload(const std::vector<T>& items, size_t& capacity) {
  // Storage never shrinks and follows the vector's capacity rather than its size, so its size
  // settles once the vectors stop growing. With 64 held, a vector of 10 items and capacity 128
  // allocates 128 and writes 10.
  capacity = std::max(capacity, items.capacity());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(T)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data());
}
}  // namespace

struct GlRenderer::Impl {
  // Held by reference, so the table must outlive the renderer.
  const LookTable& looks;
  GLuint sceneProgram = 0, uiProgram = 0, atlas = 0, uiVao = 0, uiBuffer = 0;
  // The scene's own framebuffer when it is drawn at less than the screen's size.
  GLuint stretchProgram = 0, stretchVao = 0, sceneTarget = 0, sceneColor = 0, sceneDepth = 0;
  // Size of the storage now behind sceneColor and sceneDepth; fitSceneTarget compares against it.
  int targetWidth = 0, targetHeight = 0;
  size_t uiCapacity = 0;
  // Indexed by MeshId: the order in which init calls makeMesh must match the enum's values.
  std::vector<MeshBuffers> meshes;
  // Built from `looks`, which therefore has to stay declared before it.
  FrameBuilder builder{looks};

  explicit Impl(const LookTable& table) : looks(table) {}

  // The builder makes the glyph pixels and keeps what it needs for layout; this turns the pixels
  // into the one-channel texture drawUi samples.
  bool loadFont(std::string& error) {
    std::vector<unsigned char> pixels;
    if (!builder.loadFont(pixels, error)) return false;
    constexpr int size = FrameBuilder::kAtlasSize;
    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Rows of single bytes are tightly packed, while GL's default expects each row to start on a
    // multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter needs mipmaps. None are uploaded, so without this the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
  }

  // Records the whole vertex layout in one vertex array, so drawing needs only that array and
  // fresh instance data. The mesh itself is uploaded once; the instance buffer gets no storage
  // until drawScene first fills it.
  void makeMesh(const MeshData& mesh) {
    MeshBuffers& m = meshes.emplace_back();
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    // The index buffer binding is stored in the vertex array, so it must be made while that array
    // is bound. Indices are 16 bits wide, matching GL_UNSIGNED_SHORT in drawScene.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(sizeof(Vec3)));
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    // Locations 2 to 5 take the four matrix columns, 6 the colour and 7 the single pattern float.
    // Instance must therefore begin with five Vec4 and then that float: i = 5 reads one float at
    // five times sizeof(Vec4).
    for (int i = 0; i < 6; ++i) {
      GLuint at = static_cast<GLuint>(2 + i);
      glEnableVertexAttribArray(at);
      int width = i == 5 ? 1 : 4;
      glVertexAttribPointer(at, width, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(sizeof(Vec4) * i));
      // Advances once per instance instead of once per vertex.
      glVertexAttribDivisor(at, 1);
    }
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  }

  // One buffer and layout serve both the sky and the UI: position, atlas coordinate, then four
  // colour floats after the two Vec2.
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
  }

  // Draws one instanced call per mesh that has instances this frame. It expects the target and
  // viewport to be set and the depth buffer cleared, which drawWorld does.
  void drawScene(FrameStats& stats) {
    const SceneView& view = builder.view();
    if (!view.visible) return;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(sceneProgram);
    glUniformMatrix4fv(glGetUniformLocation(sceneProgram, "uViewProj"), 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform3fv(glGetUniformLocation(sceneProgram, "uCamera"), 1, glm::value_ptr(view.eye));
    glUniform4fv(glGetUniformLocation(sceneProgram, "uBend"), 1, glm::value_ptr(view.bend));
    glUniform3fv(glGetUniformLocation(sceneProgram, "uFog"), 1, glm::value_ptr(view.fog));
    glUniform2f(glGetUniformLocation(sceneProgram, "uFogRange"), view.fogRange.x, view.fogRange.y);
    for (size_t kind = 0; kind < meshes.size(); ++kind) {
      const std::vector<Instance>& batch = builder.instances(static_cast<MeshId>(kind));
      if (batch.empty()) continue;
      MeshBuffers& m = meshes[kind];
      glBindVertexArray(m.vao);
      // The array buffer binding is not part of the vertex array, so it has to be set again before
      // upload writes through it.
      glBindBuffer(GL_ARRAY_BUFFER, m.instances);
      upload(batch, m.capacity);
      glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.size()));
      ++stats.drawCalls;
      stats.instances += static_cast<int>(batch.size());
    }
    // The stretch and the UI that follow are painted in order and must not be tested against scene
    // depth.
    glDisable(GL_DEPTH_TEST);
  }

  // A colour texture and a depth buffer of this size to draw the scene into.
  void fitSceneTarget(int width, int height) {
    // Storage is remade only when the size changes, so a steady scale costs nothing here.
    if (sceneTarget && width == targetWidth && height == targetHeight) return;
    // The names are made once; a later size gives the same names new storage. stretchVao has no
    // attributes, as its shader works from gl_VertexID alone.
    if (!sceneTarget) {
      glGenFramebuffers(1, &sceneTarget);
      glGenTextures(1, &sceneColor);
      glGenRenderbuffers(1, &sceneDepth);
      glGenVertexArrays(1, &stretchVao);
    }
    targetWidth = width;
    targetHeight = height;
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With the default repeat, linear filtering at the border would blend in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // The sky and the scene, at `scale` of the screen's width and height.
  void drawWorld(int width, int height, float scale, FrameStats& stats) {
    // A 1280 by 720 screen at 0.75 gives 960 by 540. The floor of 1 keeps a tiny or zero size from
    // making an empty target.
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    bool stretched = w < width || h < height;
    if (stretched) {
      fitSceneTarget(w, h);
      glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
    }
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    // Clears whichever framebuffer is bound, so it must come after the target is chosen.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The sky is given the full screen size although the viewport may be smaller, because its
    // vertices are laid out in screen pixels.
    drawUi(builder.sky(), width, height, stats);
    drawScene(stats);
    if (!stretched) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Blending leaves alpha below 1 in the scene texture: 0.5 drawn over 1 stores 0.75. The
    // stretch must replace the screen's pixels, since they are not cleared on this path; drawUi
    // turns blending on again.
    glDisable(GL_BLEND);
    glUseProgram(stretchProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glUniform1i(glGetUniformLocation(stretchProgram, "uScene"), 0);
    glBindVertexArray(stretchVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
  }

  // Draws a plain triangle list in vector order, so later vertices cover earlier ones. Both
  // callers share uiCapacity, which grows to the larger of the two.
  void drawUi(const std::vector<UiVertex>& vertices, int width, int height, FrameStats& stats) {
    if (vertices.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram);
    glUniform2f(glGetUniformLocation(uiProgram, "uScreen"), static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glUniform1i(glGetUniformLocation(uiProgram, "uAtlas"), 0);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    upload(vertices, uiCapacity);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats.drawCalls;
  }
};

GlRenderer::GlRenderer(const LookTable& looks) : impl_(std::make_unique<Impl>(looks)) {}
GlRenderer::~GlRenderer() = default;

// Needs a current GL context. All three programs are linked before `error` is tested, so it must
// be empty on entry or init fails.
bool GlRenderer::init(std::string& error) {
  Impl& g = *impl_;
  g.sceneProgram = link(kSceneVertex, kSceneFragment, error);
  g.uiProgram = link(kUiVertex, kUiFragment, error);
  g.stretchProgram = link(kStretchVertex, kStretchFragment, error);
  if (!error.empty() || !g.loadFont(error)) return false;
  for (const MeshLook& look : g.looks.meshes) g.makeMesh(look.data);
  g.makeUiBuffer();
  return true;
}

void GlRenderer::layout(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay, float blend,
                        float sceneScale) {
  impl_->builder.build(rt, width, height, pointer, developerOverlay, blend, sceneScale);
}

// Draws what the last layout left in the builder, so layout comes first, with the same size and
// scale. The UI goes last, straight to the screen over the stretched scene.
FrameStats GlRenderer::draw(int width, int height, float sceneScale) {
  FrameStats stats;
  impl_->drawWorld(width, height, sceneScale, stats);
  impl_->drawUi(impl_->builder.ui(), width, height, stats);
  return stats;
}
