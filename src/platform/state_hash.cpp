// FNV-1a over the values' bytes, floats by their bits.
#include "platform/state_hash.h"

#include <cstdio>
#include <cstring>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/runtime.h"

namespace {
// Folds all it is given into one running 64-bit value, so order counts; being a FieldWriter, it
// lets statics and components write into the same hash as the direct calls in stateHash.
class Hasher final : public FieldWriter {
 public:
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ULL;
  }
  template <class T>
  void value(T v) {
    // Raw bytes go in, so 0.0f and -0.0f hash differently, and a type with padding must not be
    // passed.
    bytes(&v, sizeof v);
  }
  void text(std::string_view s) {
    // The length goes first to keep neighbouring texts apart: "ab", "c" must not hash like "a",
    // "bc".
    value(static_cast<uint32_t>(s.size()));
    bytes(s.data(), s.size());
  }
  void field(const char* name, bool v) override {
    text(name);
    value(v);
  }
  void field(const char* name, int v) override {
    text(name);
    value(v);
  }
  void field(const char* name, float v) override {
    text(name);
    value(v);
  }
  void field(const char* name, std::string_view v) override {
    text(name);
    text(v);
  }
  uint64_t hash() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ULL;
};
}  // namespace

uint64_t stateHash(Runtime& rt) {
  Hasher h;
  h.value(rt.random().state());
  const Time& t = rt.time();
  h.value(t.timeScale);
  h.value(t.deltaTime);
  h.value(t.fixedAccumulator);
  for (const auto& [name, write] : rt.statics()) {
    h.text(name);
    write(h);
  }
  for (Component* c : rt.components()) {
    // A disabled component adds nothing, not even its class name, so switching one off changes the
    // bytes hashed.
    if (!c->isActiveAndEnabled()) continue;
    h.text(c->className());
    c->hashFields(h);
  }
  for (const auto& o : rt.objects()) {
    if (o->tag().empty() || !o->activeInHierarchy()) continue;
    h.text(o->tag());
    Vec3 p = o->transform().position();
    h.value(p.x);
    h.value(p.y);
    h.value(p.z);
  }
  return h.hash();
}

std::string hashText(uint64_t hash) {
  // Sixteen zero-padded digits and the terminator: 255 gives "00000000000000ff".
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}
