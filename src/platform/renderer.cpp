// Shared material parameters, the runtime's list of mesh renderers and the groups' serials.
#include "platform/renderer.h"

#include <algorithm>

#include "platform/runtime.h"

namespace {
// Material parameters sit in a list searched by name, mesh renderers join the runtime's list on
// awake and leave it on destroy, and groups take serials, from 1 up, off this process-wide
// counter.
uint64_t groupsMade = 0;
}  // namespace

MeshGroup::MeshGroup() : serial_(++groupsMade) {}

void MeshRenderer::awake() { runtime().meshRenderers().push_back(this); }
void MeshRenderer::onDestroy() { std::erase(runtime().meshRenderers(), this); }

void Material::setVector(std::string_view parameter, Vec4 value) {
  for (auto& [name, v] : vectors_) {
    if (name == parameter) {
      v = value;
      return;
    }
  }
  vectors_.emplace_back(std::string(parameter), value);
}

Vec4 Material::vector(std::string_view parameter) const {
  for (const auto& [name, v] : vectors_) {
    if (name == parameter) return v;
  }
  // A parameter never set reads as zeros.
  return Vec4{0, 0, 0, 0};
}
