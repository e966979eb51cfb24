// Local storage profile.
#include "stores/local_storage/local_storage_store.h"

#include <emscripten.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/input_text.h"

namespace {
// One write of a batch as the page's script reads it: two 32-bit words, the key and the value.
struct Item {
  const char* key;
  int value;
};
using ReadItem = void (*)(void* store, const char* key, const char* value);
using Callback = void (*)();

// Why a commit failed, in the player's words, by the number it returns (0: saved).
const char* const kFailureWords[] = {"", "the browser's storage for this site is full",
                                     "the browser does not let this site keep data", "the game is open in another tab"};
constexpr int kRefused = 2;

// clang-format off
// Local storage has no transactions. A batch first writes "lanedash:journal": each of its items as
// it was before (null when absent). Then the items are written and the journal removed. A page
// stopped in the middle leaves the journal, and this puts those values back, the items whose
// restoring frees room first so that the storage never needs more than it held. 0, with the
// journal kept for the next try, when the storage refuses.
EM_JS(int, profileRollBack, (), {
  try {
    var journal = localStorage.getItem("lanedash:journal");
    if (journal === null) return 1;
    var size = function(name, text) { return text === null ? 0 : name.length + text.length; };
    JSON.parse(journal).map(function(item) {
      return [item[0], item[1], size(item[0], item[1]) - size(item[0], localStorage.getItem(item[0]))];
    }).sort(function(a, b) { return a[2] - b[2]; }).forEach(function(item) {
      if (item[1] === null) localStorage.removeItem(item[0]);
      else localStorage.setItem(item[0], item[1]);
    });
    localStorage.removeItem("lanedash:journal");
    return 1;
  } catch (e) {
    return 0;
  }
});
// Writes `count` items as one batch; a batch begun and refused is left for profileRollBack.
EM_JS(int, profileCommit, (const Item* items, int count), {
  if (Module["profileTakenOver"]) return 3;
  var writes = [];
  for (var i = 0; i < count; ++i) {
    writes.push(["lanedash." + UTF8ToString(HEAP32[(items >> 2) + 2 * i]), String(HEAP32[(items >> 2) + 2 * i + 1])]);
  }
  try {
    localStorage.setItem("lanedash:journal", JSON.stringify(writes.map(function(w) { return [w[0], localStorage.getItem(w[0])]; })));
    writes.forEach(function(w) { localStorage.setItem(w[0], w[1]); });
    localStorage.removeItem("lanedash:journal");
    return 0;
  } catch (e) {
    return e && e.name === "QuotaExceededError" ? 1 : 2;
  }
});
// Every profile item, in one pass over local storage: `read` gets its key and value, or, for a key
// that no UTF-8 text can hold (a NUL, half of a surrogate pair), no key and the item's name escaped.
EM_JS(void, readProfileItems, (ReadItem read, void* store), {
  var text = function(s) {
    for (var i = 0; i < s.length; ++i) {
      var c = s.charCodeAt(i);
      if (c === 0 || (c >= 0xDC00 && c <= 0xDFFF)) return false;
      if (c >= 0xD800 && c <= 0xDBFF) {
        var next = s.charCodeAt(++i);
        if (!(next >= 0xDC00 && next <= 0xDFFF)) return false;
      }
    }
    return true;
  };
  var copy = function(s) {
    var size = lengthBytesUTF8(s) + 1, out = _malloc(size);
    stringToUTF8(s, out, size);
    return out;
  };
  var give = wasmTable.get(read);
  for (var i = 0, n = localStorage.length; i < n; ++i) {
    var name = localStorage.key(i);
    if (name.indexOf("lanedash.") !== 0) continue;
    var key = name.substring(9);
    var good = text(key);
    var k = good ? copy(key) : 0, v = copy(good ? localStorage.getItem(name) : JSON.stringify(key));
    give(store, k, v);
    _free(k);
    _free(v);
  }
});
// 0 where the browser lets the page have no storage at all (a private window, a portal's frame
// with its storage blocked): even reading it throws.
EM_JS(int, storageReachable, (), {
  try {
    return localStorage.length >= 0 ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
EM_JS(int, profileClear, (), {
  try {
    var keys = [];
    for (var i = 0; i < localStorage.length; ++i) if (localStorage.key(i).indexOf("lanedash.") === 0) keys.push(localStorage.key(i));
    keys.forEach(function(k) { localStorage.removeItem(k); });
    return 1;
  } catch (e) { return 0; }
});
// Web Locks are newer than the minifier's list of browser names: they are named in quotes, which it
// leaves alone. Where they are missing (a page served over plain http), the holder's beat in local
// storage stands in: its id and the time, renewed each second. A page that finds no beat of the last
// 4 s writes its own, and holds the profile when, a second later, no holder has answered by writing
// its beat back (a hidden tab's timers may be slowed to a beat a minute; its storage events are
// not). A holder that finds another's beat (it was frozen past an answer) stops where it is.
EM_JS(void, requestProfileLock, (Callback start, Callback stop), {
  var elsewhere = function() {
    var note = document.createElement("div");
    note.id = "lanedash-elsewhere";
    note.textContent = "lanedash is already open in another tab or window. Close it there, then reload this page.";
    note.style.cssText = "position:absolute;left:10%;width:80%;text-align:center;font:20px sans-serif;color:#fff";
    document.body.appendChild(note);
  };
  var locks = navigator["locks"];
  if (locks) {
    locks["request"]("lanedash.profile", {"ifAvailable": true}, function(lock) {
      if (!lock) return elsewhere();
      wasmTable.get(start)();
      return new Promise(function() {});
    });
    return;
  }
  var key = "lanedash:lock", me = String(Math.random()).slice(2), beatMs = 1000, staleMs = 4000, answerMs = 1000;
  var holder = function() {
    var parts = (localStorage.getItem(key) || "").split(" ");
    return {id: parts[0] || null, at: Number(parts[1])};
  };
  var beat = function() { localStorage.setItem(key, me + " " + Date.now()); };
  try {
    var found = holder();
    if (found.id !== null && Date.now() - found.at < staleMs) return elsewhere();
    beat();
  } catch (e) {
    // A storage that takes nothing has no lock to offer: the game plays, and says when it cannot save.
    wasmTable.get(start)();
    return;
  }
  setTimeout(function() {
    if (holder().id !== me) return elsewhere();
    var timer = 0;
    var lose = function() {
      clearInterval(timer);
      removeEventListener("storage", answer);
      Module["profileTakenOver"] = true;
      wasmTable.get(stop)();
      elsewhere();
    };
    var answer = function(e) {
      if (e.key !== key || e.newValue === null) return;
      var claim = e.newValue.split(" ");
      if (claim[0] === me) return;
      if (Date.now() - Number(claim[1]) >= answerMs) return lose();
      try { beat(); } catch (error) {}
    };
    timer = setInterval(function() {
      var id = holder().id;
      if (id !== null && id !== me) return lose();
      try { beat(); } catch (error) {}
    }, beatMs);
    addEventListener("storage", answer);
    addEventListener("pagehide", function(e) {
      if (!e.persisted && holder().id === me) localStorage.removeItem(key);
    });
    wasmTable.get(start)();
  }, answerMs);
});
// clang-format on

class LocalStorageStore final : public PreferenceStore {
 public:
  explicit LocalStorageStore(std::function<void(const std::string&)> warn) : warn_(std::move(warn)) {
    if (!storageReachable()) {
      warn_("profile: the browser lets this site keep no data; progress lasts until the page closes");
      return;
    }
    if (!profileRollBack()) warn_("profile: a batch of writes cut short could not be undone; it is tried again at the next write");
    readProfileItems(&LocalStorageStore::read, this);
    if (skipped_.empty()) return;
    std::string names;
    for (size_t i = 0; i < skipped_.size() && i < kNamesShown; ++i) names += (i ? ", " : "") + skipped_[i];
    if (skipped_.size() > kNamesShown) names += ", ...";
    warn_("profile: skipped " + std::to_string(skipped_.size()) + (skipped_.size() == 1 ? " item" : " items") +
          " whose key is not valid text (" + names + "); the rest is kept");
  }

 protected:
  std::string persist(std::span<const Write> writes) override {
    int outcome = kRefused;
    if (profileRollBack()) {
      std::vector<Item> items;
      items.reserve(writes.size());
      for (const Write& w : writes) items.push_back({w.key.c_str(), w.value});
      outcome = profileCommit(items.data(), static_cast<int>(items.size()));
      if (outcome != 0) profileRollBack();
    }
    return kFailureWords[outcome];
  }
  bool persistDeleteAll() override { return profileRollBack() && profileClear() != 0; }

 private:
  static constexpr size_t kNamesShown = 10;

  static void read(void* self, const char* key, const char* value) {
    auto& store = *static_cast<LocalStorageStore*>(self);
    if (!key) {
      store.skipped_.push_back(value);
      return;
    }
    int parsed = 0;
    if (parseStoredInt(value, parsed)) {
      store.load(key, parsed);
    } else {
      store.warn_("profile: the value of " + inQuotes(key) + " is not a 32-bit integer; it reads as absent");
    }
  }

  std::function<void(const std::string&)> warn_;
  std::vector<std::string> skipped_;
};
}  // namespace

bool parseStoredInt(const std::string& text, int& value) {
  // strtoll would accept leading spaces and a plus sign; this filter does not.
  if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an older error would otherwise spoil a
  // good number.
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  // "12-3" passes the filter but stops at the second sign, and a lone "-" converts nothing, so
  // both leave `end` short of the end. 3000000000 fits a long long and fails on INT_MAX. `value`
  // is untouched on each refusal.
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

std::unique_ptr<PreferenceStore> openLocalStorageStore(const std::function<void(const std::string&)>& warn) {
  // The constructor reads every item, so warnings about bad ones arrive during this call.
  return std::make_unique<LocalStorageStore>(warn);
}

void whenProfileIsFree(void (*start)(), void (*stop)()) { requestProfileLock(start, stop); }
