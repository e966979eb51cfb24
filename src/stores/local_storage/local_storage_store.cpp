// Local storage profile.
#include "stores/local_storage/local_storage_store.h"

#include <emscripten.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/input_text.h"

namespace {
// clang-format off
EM_JS(int, profileItemCount, (), {
  var n = 0;
  for (var i = 0; i < localStorage.length; ++i) if (localStorage.key(i).indexOf("lanedash.") === 0) ++n;
  return n;
});
// The n-th profile item as "key\nvalue", in storage order; the caller frees it.
EM_JS(char*, profileItem, (int n), {
  for (var i = 0, seen = 0; i < localStorage.length; ++i) {
    var k = localStorage.key(i);
    if (k.indexOf("lanedash.") !== 0) continue;
    if (seen++ !== n) continue;
    var text = k.substring(9) + "\n" + localStorage.getItem(k);
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  }
  return 0;
});
EM_JS(int, profileSet, (const char* key, int value), {
  try { localStorage.setItem("lanedash." + UTF8ToString(key), String(value)); return 1; } catch (e) { return 0; }
});
EM_JS(int, profileClear, (), {
  try {
    var keys = [];
    for (var i = 0; i < localStorage.length; ++i) if (localStorage.key(i).indexOf("lanedash.") === 0) keys.push(localStorage.key(i));
    keys.forEach(function(k) { localStorage.removeItem(k); });
    return 1;
  } catch (e) { return 0; }
});
using StartGame = void (*)();
// Web Locks are newer than the minifier's list of browser names: they are named in quotes, which it
// leaves alone.
EM_JS(void, requestProfileLock, (StartGame start), {
  var locks = navigator['locks'];
  if (!locks) {
    wasmTable.get(start)();
    return;
  }
  locks['request']("lanedash.profile", {'ifAvailable': true}, function(lock) {
    if (!lock) {
      var note = document.createElement("div");
      note.id = "lanedash-elsewhere";
      note.textContent = "lanedash is already open in another tab or window. Close it there, then reload this page.";
      note.style.cssText = "position:absolute;left:10%;width:80%;text-align:center;font:20px sans-serif;color:#fff";
      document.body.appendChild(note);
      return;
    }
    wasmTable.get(start)();
    return new Promise(function() {});
  });
});
// clang-format on

class LocalStorageStore final : public PreferenceStore {
 public:
  explicit LocalStorageStore(const std::function<void(const std::string&)>& warn) {
    int count = profileItemCount(), skipped = 0;
    for (int i = 0; i < count; ++i) {
      char* item = profileItem(i);
      if (!item) continue;
      std::string text(item);
      std::free(item);
      size_t cut = text.find('\n');
      std::string key = text.substr(0, cut), stored = cut == std::string::npos ? "" : text.substr(cut + 1);
      int value = 0;
      if (!isUtf8(key)) {
        ++skipped;
      } else if (parseStoredInt(stored, value)) {
        load(key, value);
      } else {
        warn("profile: the value of " + inQuotes(key) + " is not a 32-bit integer; it reads as absent");
      }
    }
    if (skipped) warn("profile: skipped " + std::to_string(skipped) + " items whose key is not valid text; the rest is kept");
  }

 protected:
  std::string persist(std::span<const Write> writes) override {
    for (const Write& w : writes) {
      if (!profileSet(w.key.c_str(), w.value)) return "the browser's storage for this site is full";
    }
    return {};
  }
  bool persistDeleteAll() override { return profileClear() != 0; }
};
}  // namespace

bool parseStoredInt(const std::string& text, int& value) {
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

std::unique_ptr<PreferenceStore> openLocalStorageStore(const std::function<void(const std::string&)>& warn) {
  return std::make_unique<LocalStorageStore>(warn);
}

void whenProfileIsFree(void (*start)()) { requestProfileLock(start); }
