// Builds the snapshot from the runtime: clock, scene, statics, components, store, UI, tags.
#include "app/snapshot.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "app/script.h"
#include "platform/game_object.h"
#include "platform/input_text.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "platform/state_hash.h"
#include "platform/ui.h"

namespace {
using Json = nlohmann::ordered_json;

// Fills the caller's JSON object through a reference, so that object has to outlive the writer and
// may be moved away only once the writing is done. A name written twice keeps its last value.
class JsonFields final : public FieldWriter {
 public:
  explicit JsonFields(Json& out) : out_(out) {}
  void field(const char* name, bool v) override { out_[name] = v; }
  void field(const char* name, int v) override { out_[name] = v; }
  // Widening keeps the float's rounding: 0.1f becomes 0.10000000149011612, so a check for == 0.1
  // on it fails.
  void field(const char* name, float v) override { out_[name] = static_cast<double>(v); }
  void field(const char* name, std::string_view v) override { out_[name] = std::string(v); }

 private:
  Json& out_;
};

void addComponents(Runtime& rt, Json& out) {
  // The first active component of each class speaks for it; an inactive one only when no active exists.
  std::map<std::string, bool> fromActive;
  for (Component* c : rt.components()) {
    Json fields = Json::object();
    JsonFields writer(fields);
    c->snapshot(writer);
    // A component that writes nothing does not claim its class name, so a later one of the same
    // class still can.
    if (fields.empty()) continue;
    bool active = c->isActiveAndEnabled();
    auto it = fromActive.find(c->className());
    // With an inactive, then an active, then another active component of one class, the second
    // replaces the first and the third is skipped.
    if (it != fromActive.end() && (it->second || !active)) continue;
    fromActive[c->className()] = active;
    // Class names share the top level with the clock, scene and statics; one equal to an earlier
    // key replaces that value.
    out[c->className()] = std::move(fields);
  }
}

// The object keeps insertion order, so the order of these assignments is the order of the printed
// keys.
Json build(Runtime& rt) {
  Json s;
  s["frame"] = rt.time().frameCount;
  s["time"] = rt.time().time;
  s["scene"] = rt.sceneName();
  s["sceneIndex"] = rt.sceneIndex();
  s["timeScale"] = rt.time().timeScale;
  if (const AdOnScreen* ad = rt.ads().onScreen()) {
    s["ad"] = {{"unit", ad->unitId}, {"secondsLeft", ad->secondsLeft}, {"watched", ad->watched}, {"asking", ad->asking}};
  } else {
    s["ad"] = nullptr;
  }
  for (const auto& [name, write] : rt.statics()) {
    Json fields = Json::object();
    JsonFields writer(fields);
    write(writer);
    s[name] = std::move(fields);
  }
  addComponents(rt, s);
  // An ordered object moves its members as it grows: each part is built whole, then added. The
  // store's keys are unique and sorted already, so they are appended without the linear look-up
  // that each insertion by key makes.
  Json store = Json::object();
  auto& members = store.get_ref<Json::object_t&>();
  members.reserve(rt.store().values().size());
  for (const auto& [key, value] : rt.store().values()) members.emplace_back(key, value);
  s["store"] = std::move(store);
  Json labels = Json::object();
  Json buttons = Json::object();
  std::map<std::string, int> tags;
  for (const auto& o : rt.objects()) {
    if (auto* label = o->get<Label>()) labels[o->name()] = label->text();
    if (auto* button = o->get<Button>()) {
      buttons[o->name()] = {{"active", o->activeInHierarchy()}, {"enabled", button->interactable}, {"bound", button->bound()}};
    }
    // Only active objects count, and a tag without any has no entry: a path to it finds nothing,
    // not 0.
    if (!o->tag().empty() && o->activeInHierarchy()) ++tags[o->tag()];
  }
  s["labels"] = std::move(labels);
  s["buttons"] = std::move(buttons);
  // The button the focus ring is on, by object name; null while the ring is not shown.
  const InputDispatch& input = rt.inputDispatch();
  s["focus"] = input.ringShown() && input.focused() ? Json(input.focused()->gameObject().name()) : Json();
  s["tags"] = tags;
  s["hash"] = hashText(stateHash(rt));
  return s;
}

// Quotes switch dot-splitting off and on and are dropped: store."a.b" gives store and a.b. An
// empty path gives one empty part.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  bool quoted = false;
  for (char c : path) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '.' && !quoted) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// Returns a pointer into `root`, valid only while that lives, or null as soon as a part leads
// nowhere.
const Json* lookup(const Json& root, const std::string& path) {
  const Json* at = &root;
  for (const std::string& part : splitPath(path)) {
    if (at->is_object()) {
      auto it = at->find(part);
      if (it == at->end()) return nullptr;
      at = &*it;
    } else if (at->is_array()) {
      char* end = nullptr;
      unsigned long i = std::strtoul(part.c_str(), &end, 10);
      // Rejects trailing text such as "2x"; "-1" wraps to a huge index and fails the size test.
      if (part.empty() || *end != '\0' || i >= at->size()) return nullptr;
      at = &(*at)[i];
    } else {
      return nullptr;
    }
  }
  return at;
}

// An operator not named here counts as >=, so `op` must already be one of the six.
bool compare(double a, double b, const std::string& op) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}
}  // namespace

std::string snapshotJson(Runtime& runtime, const char* event) {
  Json s = build(runtime);
  if (!event) return s.dump();
  Json line;
  line["event"] = event;
  line.update(s);
  return line.dump();
}

// The type found in the snapshot picks the comparison. A missing path fails under every operator,
// != too, without setting `error`.
ExpectOutcome checkExpect(Runtime& runtime, const std::string& path, const std::string& op, const std::string& value) {
  Json s = build(runtime);
  const Json* found = lookup(s, path);
  ExpectOutcome r;
  if (!found) {
    r.actual = "(missing)";
    return r;
  }
  r.actual = found->dump();
  bool quoted = value.size() >= 2 && value.front() == '"';
  // A quoted number skips this branch and never equals a numeric field: frame != "5" passes even
  // at frame 5.
  if (found->is_number() && !quoted) {
    char* end = nullptr;
    // strtod leaves errno alone on success, so an old error would otherwise reject a good number.
    errno = 0;
    double want = std::strtod(value.c_str(), &end);
    // An empty value would otherwise read as 0; errno catches one out of range, such as 1e999.
    if (value.empty() || *end != '\0' || errno != 0) {
      r.error = inQuotes(value) + " is not a number";
      return r;
    }
    r.passed = compare(found->get<double>(), want, op);
    return r;
  }
  if (op != "==" && op != "!=") {
    r.error = "only == and != compare " + std::string(found->type_name()) + " values";
    return r;
  }
  // Objects and arrays match no case below, so == fails on them and != passes.
  bool equal = false;
  if (found->is_boolean() && !quoted) {
    // Without the second half, a word like "yes" would equal false.
    equal = (value == "true") == found->get<bool>() && (value == "true" || value == "false");
  } else if (found->is_string()) {
    // A quoted value is a JSON string literal, so "\n" and the other escapes work.
    Json want = quoted ? Json::parse(value, nullptr, false) : Json(value);
    // With exceptions off, a malformed literal parses to a discarded value, which is no string and
    // ends here.
    if (!want.is_string()) {
      r.error = printable(value) + " is not a valid quoted string";
      return r;
    }
    equal = found->get<std::string>() == want.get<std::string>();
  } else if (found->is_null()) {
    equal = value == "null";
  }
  r.passed = (op == "==") == equal;
  return r;
}
