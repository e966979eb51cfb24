// Name look-ups of the look table, each missing name reported once.
#include "platform/looks.h"

#include <algorithm>
#include <cstdio>

namespace {
// `key` is a pointer to the string member to compare, so one linear search serves lists of
// different types. Where a name occurs twice the first entry wins. The result points into the
// vector and is valid only until that vector reallocates or its entries shift.
template <class T, class Key>
const T* findLook(const std::vector<T>& looks, Key key, std::string_view name) {
  auto at = std::find_if(looks.begin(), looks.end(), [&](const T& look) { return look.*key == name; });
  return at == looks.end() ? nullptr : &*at;
}
}  // namespace

void LookTable::missing(const char* kind, std::string_view name) const {
  // The kind is part of the key, so a clip and a sprite both called "jump" get a warning each.
  std::string key = std::string(kind) + " " + std::string(name);
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  std::fprintf(stderr, "[warning] the look table has no %s \"%.*s\"\n", kind, static_cast<int>(name.size()), name.data());
}

const PoseLook* LookTable::pose(std::string_view name) const {
  return found(findLook(poses, &PoseLook::name, name), "animation state", name);
}

const SoundLook* LookTable::sound(std::string_view clip) const {
  return found(findLook(sounds, &SoundLook::clip, clip), "clip", clip);
}

const SpriteLook* LookTable::sprite(std::string_view sprite) const {
  return found(findLook(sprites, &SpriteLook::sprite, sprite), "sprite", sprite);
}

const SkyLook* LookTable::sky(std::string_view scene) const {
  return found(findLook(skies, &SkyLook::scene, scene), "sky for the scene", scene);
}

const MeshLook* LookTable::mesh(MeshId id) const {
  // Ids are positions: with 3 meshes, 0 to 2 are found, while 3 or -1 is reported as missing.
  if (id >= 0 && static_cast<size_t>(id) < meshes.size()) return &meshes[static_cast<size_t>(id)];
  missing("mesh", std::to_string(id));
  return nullptr;
}
