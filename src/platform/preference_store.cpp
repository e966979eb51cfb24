// The memory image and write rules shared by every profile backend.
#include "platform/preference_store.h"

#include <cstdint>
#include <cstdlib>

int PreferenceStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Goes straight to the map, past persist() and the listener, so filling the image at open writes
// nothing back. A key loaded twice keeps the later value.
bool PreferenceStore::load(std::string key, int value) {
  if (!isUtf8(key)) return false;
  values_[std::move(key)] = value;
  return true;
}

bool isUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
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
    // The bytes C0 80 decode to 0, below the 0x80 that two bytes must reach, so they are refused
    // as overlong.
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

void PreferenceStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // An absent key does not count as holding 0: setting it to 0 is persisted and makes hasKey()
  // true.
  if (it != values_.end() && it->second == value) {
    if (listener_) listener_(key, value);
    return;
  }
  // The image takes the value even when persist() fails; only the listener call is skipped then.
  bool durable = persist(key, value);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  if (durable && listener_) listener_(key, value);
}

void PreferenceStore::deleteAll() {
  persistDeleteAll();
  values_.clear();
}

std::string defaultProfilePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A variable set to an empty string counts as unset. With neither usable, the path starts at the
  // working directory.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/lanedash/profile.db";
}
