// The memory image and write rules shared by every profile backend.
#include "platform/preference_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/input_text.h"

// Keeps values in a map and changes still to be saved in a list with one entry per key. Setting a
// value updates the map first, then the list, and flushes unless a transaction is open. A flush
// hands the whole list to the backend and tells the write listener only once that succeeds; on
// failure the list stays for the next try.
int PreferenceStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Bypasses the unsaved list and the listener, since the value comes from the backend.
bool PreferenceStore::load(std::string key, int value) {
  if (!isUtf8(key)) return false;
  values_[std::move(key)] = value;
  return true;
}

bool isUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    static constexpr uint32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    uint32_t code = lead & kLeadMask[length];
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The bytes C0 80 decode to 0, under the two-byte minimum 0x80, so they are refused as
    // overlong; ED A0 80 gives the surrogate 0xD800.
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

void PreferenceStore::setInt(std::string_view key, int value) {
  auto unsaved = std::find_if(unsaved_.begin(), unsaved_.end(), [&](const Write& w) { return w.key == key; });
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) {
    // With a write for this key still waiting, the listener hears nothing yet: the flush that
    // saves it will tell.
    if (unsaved == unsaved_.end() && listener_) listener_(key, value);
    return;
  }
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  if (unsaved == unsaved_.end()) {
    unsaved_.push_back({std::string(key), value});
  } else {
    // The entry keeps its place: a=1, b=2, a=3 in one transaction saves a=3, then b=2.
    unsaved->value = value;
  }
  if (openTransactions_ == 0) flush();
}

bool PreferenceStore::flush() {
  if (unsaved_.empty()) return true;
  // Read before persist() overwrites the error, so repeated failures notify once.
  bool failing = !saveError_.empty();
  saveError_ = persist(unsaved_);
  if (!saveError_.empty()) {
    if (!failing && failureListener_) failureListener_();
    return false;
  }
  // Emptied before the listener runs, so a setInt() from inside it cannot disturb this loop.
  std::vector<Write> saved = std::move(unsaved_);
  unsaved_.clear();
  if (listener_) {
    for (const Write& w : saved) listener_(w.key, w.value);
  }
  return true;
}

std::vector<std::string> PreferenceStore::unsavedKeys() const {
  std::vector<std::string> keys;
  for (const Write& w : unsaved_) keys.push_back(w.key);
  return keys;
}

std::string keyList(const std::vector<std::string>& keys) {
  constexpr size_t kNamed = 8;
  std::string text;
  for (size_t i = 0; i < keys.size() && i < kNamed; ++i) text += (i ? ", " : "") + inQuotes(keys[i]);
  if (keys.size() > kNamed) text += " and " + std::to_string(keys.size() - kNamed) + " more";
  return text;
}

void PreferenceStore::deleteAll() {
  persistDeleteAll();
  values_.clear();
  // Otherwise a later flush would bring deleted keys back.
  unsaved_.clear();
}

std::string defaultProfilePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // An empty variable counts as unset.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/lanedash/profile.db";
}
