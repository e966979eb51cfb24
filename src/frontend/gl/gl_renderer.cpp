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

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() { outColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r); }
)";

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
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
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
  capacity = std::max(capacity, items.capacity());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(T)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data());
}
}  // namespace

struct GlRenderer::Impl {
  const LookTable& looks;
  GLuint sceneProgram = 0, uiProgram = 0, atlas = 0, uiVao = 0, uiBuffer = 0;
  size_t uiCapacity = 0;
  std::vector<MeshBuffers> meshes;
  FrameBuilder builder{looks};

  explicit Impl(const LookTable& table) : looks(table) {}

  bool loadFont(std::string& error) {
    std::vector<unsigned char> pixels;
    if (!builder.loadFont(pixels, error)) return false;
    constexpr int size = FrameBuilder::kAtlasSize;
    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
  }

  void makeMesh(const MeshData& mesh) {
    MeshBuffers& m = meshes.emplace_back();
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(sizeof(Vec3)));
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    for (int i = 0; i < 6; ++i) {
      GLuint at = static_cast<GLuint>(2 + i);
      glEnableVertexAttribArray(at);
      int width = i == 5 ? 1 : 4;
      glVertexAttribPointer(at, width, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(sizeof(Vec4) * i));
      glVertexAttribDivisor(at, 1);
    }
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  }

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
      glBindBuffer(GL_ARRAY_BUFFER, m.instances);
      upload(batch, m.capacity);
      glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.size()));
      ++stats.drawCalls;
      stats.instances += static_cast<int>(batch.size());
    }
    glDisable(GL_DEPTH_TEST);
  }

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

bool GlRenderer::init(std::string& error) {
  Impl& g = *impl_;
  g.sceneProgram = link(kSceneVertex, kSceneFragment, error);
  g.uiProgram = link(kUiVertex, kUiFragment, error);
  if (!error.empty() || !g.loadFont(error)) return false;
  for (const MeshLook& look : g.looks.meshes) g.makeMesh(look.data);
  g.makeUiBuffer();
  return true;
}

void GlRenderer::layout(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay, float blend) {
  impl_->builder.build(rt, width, height, pointer, developerOverlay, blend);
}

FrameStats GlRenderer::draw(int width, int height) {
  FrameStats stats;
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  impl_->drawUi(impl_->builder.sky(), width, height, stats);
  impl_->drawScene(stats);
  impl_->drawUi(impl_->builder.ui(), width, height, stats);
  return stats;
}
