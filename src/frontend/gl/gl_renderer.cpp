// OpenGL ES 3 drawing of the frames the builder lays out.
#include "frontend/gl/gl_renderer.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
layout(location = 8) in vec4 aPaint;
uniform mat4 uViewProj;
uniform vec3 uCamera;
uniform vec4 uBend;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLocal;
out float vPattern;
out float vDistance;
out vec3 vToEye;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 w = m * vec4(aPos, 1.0);
  vDistance = length(w.xyz - uCamera);
  vToEye = uCamera - w.xyz;
  float dz = max(w.z - uCamera.z, 0.0);
  w.x += uBend.x * dz * dz;
  w.y += uBend.y * dz * dz;
  gl_Position = uViewProj * w;
  vNormal = normalize(mat3(m) * aNormal);
  vColor = vec4(aPaint.rgb * mix(vec3(1.0), iColor.rgb, aPaint.a), iColor.a);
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
in vec3 vToEye;
uniform vec3 uFog;
uniform vec2 uFogRange;
out vec4 outColor;
// A low sun from behind the camera's left, a sky that lights from above and a ground that
// bounces a warmer light from below.
const vec3 kSun = vec3(0.35, 0.85, -0.4);
const vec3 kSunColor = vec3(0.62, 0.58, 0.50);
const vec3 kSkyLight = vec3(0.50, 0.56, 0.66);
const vec3 kGroundLight = vec3(0.36, 0.32, 0.28);
void main() {
  vec3 n = normalize(vNormal);
  // Faces are lit on the side the camera sees, whichever way their triangles wind.
  if (dot(n, vToEye) < 0.0) n = -n;
  float sun = max(dot(n, normalize(kSun)), 0.0);
  vec3 ambient = mix(kGroundLight, kSkyLight, n.y * 0.5 + 0.5);
  vec3 c = vColor.rgb * (ambient + kSunColor * sun);
  if (vPattern > 2.5) {
    // Lit from within: coins, pickups, shadows and effects read the same from every side.
    c = vColor.rgb * (0.9 + 0.3 * sun);
  }
  float fog = clamp((vDistance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  outColor = vec4(mix(c, uFog, fog * fog * (3.0 - 2.0 * fog)), vColor.a);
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

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, uDepth, 1.0);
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
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
};

// An array buffer the CPU writes anew each frame, sized once (larger only when a frame needs more):
// kSlots of them in turn, so that a frame never writes one the GPU may still be reading, and of each
// only the chunks that differ from what it holds are sent. Giving a buffer fresh storage each frame
// instead costs a browser a zeroed copy of all of it.
class StreamBuffer {
 public:
  static constexpr int kSlots = 3;
  static constexpr size_t kChunk = 512;

  explicit StreamBuffer(size_t capacity) : capacity_(capacity) {
    glGenBuffers(kSlots, buffers_);
    allocate();
  }

  // Binds the buffer written last to GL_ARRAY_BUFFER.
  void bind() const { glBindBuffer(GL_ARRAY_BUFFER, buffers_[slot_]); }
  // Leaves the buffer that now holds `size` bytes of `data` bound to GL_ARRAY_BUFFER.
  void write(const void* data, size_t size, FrameStats& stats) {
    if (size > capacity_) {
      capacity_ = std::max(size, 2 * capacity_);
      allocate();
    }
    slot_ = (slot_ + 1) % kSlots;
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[slot_]);
    std::vector<unsigned char>& held = held_[slot_];
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t known = std::min(held.size(), size);
    held.resize(size);
    auto send = [&](size_t from, size_t to) {
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(from), static_cast<GLsizeiptr>(to - from), bytes + from);
      std::copy(bytes + from, bytes + to, held.begin() + static_cast<std::ptrdiff_t>(from));
      ++stats.uploads;
      stats.uploadBytes += static_cast<int>(to - from);
    };
    size_t changed = size;  // where the run of changed chunks being gathered began, or none
    for (size_t at = 0; at < size; at += kChunk) {
      size_t n = std::min(kChunk, size - at);
      bool same = at + n <= known && std::memcmp(held.data() + at, bytes + at, n) == 0;
      if (!same && changed == size) changed = at;
      if (same && changed != size) {
        send(changed, at);
        changed = size;
      }
    }
    if (changed != size) send(changed, size);
  }

 private:
  // Storage of the new capacity for every slot, its contents unknown until written.
  void allocate() {
    for (int i = 0; i < kSlots; ++i) {
      glBindBuffer(GL_ARRAY_BUFFER, buffers_[i]);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
      held_[i].clear();
      held_[i].reserve(capacity_);
    }
  }

  GLuint buffers_[kSlots] = {};
  std::vector<unsigned char> held_[kSlots];  // what each buffer holds
  size_t capacity_;
  int slot_ = 0;
};

// A kind of drawn instance: a mesh's look (0 to n - 1), or its far mesh (n to 2n - 1).
const std::vector<Instance>& instancesOf(const FrameBuilder& builder, size_t kind, size_t meshes) {
  return builder.instances(static_cast<MeshId>(kind % meshes), kind >= meshes);
}

// Instances of every kind in one stream, each kind's in a region of its own that keeps its place
// from frame to frame, so that what did not move is not sent again.
class InstanceRegions {
 public:
  explicit InstanceRegions(size_t meshes) : meshes_(meshes), starts_(2 * meshes + 1, 0), staging_(2 * meshes * kFirstRoom) {
    for (size_t k = 0; k < starts_.size(); ++k) starts_[k] = k * kFirstRoom;
  }

  // Lays the frame's instances out in their regions, making room where a kind has more than before.
  void lay(const FrameBuilder& builder) {
    size_t kinds = starts_.size() - 1;
    bool moved = false;
    for (size_t k = 0; k < kinds; ++k) moved = moved || instancesOf(builder, k, meshes_).size() > starts_[k + 1] - starts_[k];
    if (moved) {
      std::vector<size_t> before = starts_;
      for (size_t k = 0; k < kinds; ++k) {
        size_t room = std::max(before[k + 1] - before[k], instancesOf(builder, k, meshes_).size());
        starts_[k + 1] = starts_[k] + (room + kFirstRoom - 1) / kFirstRoom * kFirstRoom;
      }
      staging_.resize(starts_.back());
    }
    used_ = 0;
    for (size_t k = 0; k < kinds; ++k) {
      const std::vector<Instance>& batch = instancesOf(builder, k, meshes_);
      std::copy(batch.begin(), batch.end(), staging_.begin() + static_cast<std::ptrdiff_t>(starts_[k]));
      if (!batch.empty()) used_ = starts_[k] + batch.size();
    }
  }
  const Instance* data() const { return staging_.data(); }
  size_t usedBytes() const { return used_ * sizeof(Instance); }
  size_t start(size_t kind) const { return starts_[kind]; }
  size_t capacityBytes() const { return staging_.size() * sizeof(Instance); }

 private:
  static constexpr size_t kFirstRoom = 64;  // instances a kind's region starts with, and grows by
  size_t meshes_;
  std::vector<size_t> starts_;  // where each kind's region begins; the last is the end
  std::vector<Instance> staging_;
  size_t used_ = 0;
};

// Points the instance attributes (2 to 7) at the instances from `first` on in the bound buffer.
void pointInstances(size_t first) {
  for (int i = 0; i < 6; ++i) {
    GLuint at = static_cast<GLuint>(2 + i);
    int width = i == 5 ? 1 : 4;
    size_t offset = first * sizeof(Instance) + sizeof(Vec4) * static_cast<size_t>(i);
    glVertexAttribPointer(at, width, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
  }
}

// A group's mesh on the GPU, sent once for each version the frame builder makes of it.
struct GroupBuffers {
  uint64_t serial = 0;
  int version = 0;
  GLuint vao = 0, vertices = 0, indices = 0;
};

struct SceneUniforms {
  GLint viewProj, camera, bend, fog, fogRange;
};
}  // namespace

struct GlRenderer::Impl {
  const LookTable& looks;
  GLuint sceneProgram = 0, uiProgram = 0, atlas = 0, uiVao = 0;
  SceneUniforms scene{};
  GLint uiScreen = -1, uiAtlas = -1, uiDepth = -1, stretchScene = -1;
  // The scene's own framebuffer when it is drawn at less than the screen's size.
  GLuint stretchProgram = 0, stretchVao = 0, sceneTarget = 0, sceneColor = 0, sceneDepth = 0;
  int targetWidth = 0, targetHeight = 0;
  std::vector<MeshBuffers> meshes;  // by kind: each look, then each far mesh
  std::vector<GroupBuffers> groups;
  FrameBuilder builder{looks};
  InstanceRegions regions{looks.meshes.size()};
  std::unique_ptr<StreamBuffer> instanceStream, uiStream;
  // The sky's vertices and then the UI's, as the UI's stream holds them.
  std::vector<UiVertex> flat;

  explicit Impl(const LookTable& table) : looks(table) {}

  void findUniforms() {
    auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
    scene = {at(sceneProgram, "uViewProj"), at(sceneProgram, "uCamera"), at(sceneProgram, "uBend"), at(sceneProgram, "uFog"),
             at(sceneProgram, "uFogRange")};
    uiScreen = at(uiProgram, "uScreen");
    uiAtlas = at(uiProgram, "uAtlas");
    uiDepth = at(uiProgram, "uDepth");
    stretchScene = at(stretchProgram, "uScene");
  }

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

  void makeMesh(const MeshData& mesh) {
    MeshBuffers& m = meshes.emplace_back();
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vertices);
    glGenBuffers(1, &m.indices);
    fill(m.vao, m.vertices, m.indices, mesh.vertices, mesh.indices.data(), mesh.indices.size() * sizeof(uint16_t));
    for (GLuint at = 2; at < 8; ++at) {
      glEnableVertexAttribArray(at);
      glVertexAttribDivisor(at, 1);
    }
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  }

  // A mesh's vertices and indices sent to its buffers, its vertex attributes (0, 1 and 8) bound in
  // its vertex array, which it leaves bound.
  static void fill(GLuint vao, GLuint vertexBuffer, GLuint indexBuffer, const std::vector<MeshVertex>& vertices,
                   const void* indices, size_t indexBytes) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(sizeof(Vec3)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(2 * sizeof(Vec3)));
  }

  // Every group mesh the builder holds is on the GPU in its latest version; the buffers of those it
  // let go are deleted.
  void uploadGroups(FrameStats& stats) {
    const auto& built = builder.groupMeshes();
    auto gone = [&](const GroupBuffers& b) {
      bool kept = std::any_of(built.begin(), built.end(), [&](const auto& m) { return m->serial == b.serial; });
      if (!kept) {
        glDeleteVertexArrays(1, &b.vao);
        glDeleteBuffers(1, &b.vertices);
        glDeleteBuffers(1, &b.indices);
      }
      return !kept;
    };
    groups.erase(std::remove_if(groups.begin(), groups.end(), gone), groups.end());
    for (const auto& mesh : built) {
      GroupBuffers& b = groupBuffers(mesh->serial);
      if (b.version == mesh->version) continue;
      b.version = mesh->version;
      size_t indexBytes = mesh->indices.size() * sizeof(uint32_t);
      fill(b.vao, b.vertices, b.indices, mesh->vertices, mesh->indices.data(), indexBytes);
      stats.uploads += 2;
      stats.uploadBytes += static_cast<int>(mesh->vertices.size() * sizeof(MeshVertex) + indexBytes);
    }
  }

  GroupBuffers& groupBuffers(uint64_t serial) {
    for (GroupBuffers& b : groups) {
      if (b.serial == serial) return b;
    }
    GroupBuffers& b = groups.emplace_back();
    b.serial = serial;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vertices);
    glGenBuffers(1, &b.indices);
    return b;
  }

  // The UI's attributes point into its stream's buffer, which changes from frame to frame.
  void pointUi() {
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(sizeof(Vec2)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(2 * sizeof(Vec2)));
  }

  void makeStreams() {
    instanceStream = std::make_unique<StreamBuffer>(regions.capacityBytes());
    uiStream = std::make_unique<StreamBuffer>(builder.ui().capacity() * sizeof(UiVertex));
    flat.reserve(builder.ui().capacity() + builder.sky().capacity());
    glGenVertexArrays(1, &uiVao);
    glBindVertexArray(uiVao);
    for (GLuint at = 0; at < 3; ++at) glEnableVertexAttribArray(at);
  }

  // The meshes of groups new or built anew, the frame's instances and its sky and UI vertices.
  void upload(FrameStats& stats) {
    uploadGroups(stats);
    regions.lay(builder);
    instanceStream->write(regions.data(), regions.usedBytes(), stats);
    flat.assign(builder.sky().begin(), builder.sky().end());
    flat.insert(flat.end(), builder.ui().begin(), builder.ui().end());
    uiStream->write(flat.data(), flat.size() * sizeof(UiVertex), stats);
  }

  void useScene() {
    const SceneView& view = builder.view();
    glUseProgram(sceneProgram);
    glUniformMatrix4fv(scene.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform3fv(scene.camera, 1, glm::value_ptr(view.eye));
    glUniform4fv(scene.bend, 1, glm::value_ptr(view.bend));
    glUniform3fv(scene.fog, 1, glm::value_ptr(view.fog));
    glUniform2f(scene.fogRange, view.fogRange.x, view.fogRange.y);
  }

  // The opaque groups first, unblended; then the sky, only where they left the far depth, so that
  // the pixels they cover are shaded once; then the instances, blended, over both.
  void drawScene(int width, int height, FrameStats& stats) {
    if (!builder.view().visible) {
      drawSky(width, height, 0, stats);
      return;
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    useScene();
    drawGroups(stats);
    glDepthFunc(GL_LEQUAL);
    drawSky(width, height, 1, stats);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(sceneProgram);
    for (size_t kind = 0; kind < meshes.size(); ++kind) {
      GLsizei count = static_cast<GLsizei>(instancesOf(builder, kind, looks.meshes.size()).size());
      if (count == 0) continue;
      MeshBuffers& m = meshes[kind];
      glBindVertexArray(m.vao);
      instanceStream->bind();
      pointInstances(regions.start(kind));
      glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
      ++stats.drawCalls;
      stats.instances += count;
      stats.triangles += m.indexCount / 3 * count;
    }
    glDisable(GL_DEPTH_TEST);
  }

  // Each group's mesh in one draw, its frame, white and plain given as the constant values of the
  // instance attributes, which a group's vertex array leaves unbound.
  void drawGroups(FrameStats& stats) {
    for (const GroupDraw& d : builder.groups()) {
      glBindVertexArray(groupBuffers(d.mesh->serial).vao);
      for (GLuint column = 0; column < 4; ++column) glVertexAttrib4fv(2 + column, glm::value_ptr(d.model[static_cast<int>(column)]));
      glVertexAttrib4f(6, 1, 1, 1, 1);
      glVertexAttrib1f(7, 0);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<size_t>(d.firstIndex) * sizeof(uint32_t)));
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(d.indexCount / 3);
    }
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
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    bool stretched = w < width || h < height;
    if (stretched) {
      fitSceneTarget(w, h);
      glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
    }
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawScene(width, height, stats);
    if (!stretched) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glUseProgram(stretchProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glUniform1i(stretchScene, 0);
    glBindVertexArray(stretchVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
  }

  // `count` vertices of the UI's stream from `first` on, at `depth` (-1 near to 1 far).
  void drawFlat(size_t first, size_t count, int width, int height, float depth, FrameStats& stats) {
    if (count == 0) return;
    glUseProgram(uiProgram);
    glUniform2f(uiScreen, static_cast<float>(width), static_cast<float>(height));
    glUniform1f(uiDepth, depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glUniform1i(uiAtlas, 0);
    glBindVertexArray(uiVao);
    uiStream->bind();
    pointUi();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(count / 3);
  }

  // The sky is opaque: at the far depth it fills what the scene left empty.
  void drawSky(int width, int height, float depth, FrameStats& stats) {
    glDisable(GL_BLEND);
    drawFlat(0, builder.sky().size(), width, height, depth, stats);
  }

  void drawUi(int width, int height, FrameStats& stats) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawFlat(builder.sky().size(), builder.ui().size(), width, height, 0, stats);
  }
};

GlRenderer::GlRenderer(const LookTable& looks) : impl_(std::make_unique<Impl>(looks)) {}
GlRenderer::~GlRenderer() = default;

bool GlRenderer::init(std::string& error) {
  Impl& g = *impl_;
  g.sceneProgram = link(kSceneVertex, kSceneFragment, error);
  g.uiProgram = link(kUiVertex, kUiFragment, error);
  g.stretchProgram = link(kStretchVertex, kStretchFragment, error);
  if (!error.empty() || !g.loadFont(error)) return false;
  g.findUniforms();
  for (const MeshLook& look : g.looks.meshes) g.makeMesh(look.data);
  for (const MeshLook& look : g.looks.meshes) g.makeMesh(look.far);
  g.makeStreams();
  return true;
}

void GlRenderer::layout(Runtime& rt, int width, int height, const PointerState& pointer, bool developerOverlay, float blend,
                        const FrameReport& report) {
  impl_->builder.build(rt, width, height, pointer, developerOverlay, blend, report);
}

FrameStats GlRenderer::draw(int width, int height, float sceneScale) {
  Impl& g = *impl_;
  FrameStats stats;
  g.upload(stats);
  g.drawWorld(width, height, sceneScale, stats);
  g.drawUi(width, height, stats);
  return stats;
}
