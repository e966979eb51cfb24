// The memory image and write rules shared by every profile backend.
#include "platform/preference_store.h"

#include <cstdlib>

int PreferenceStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) {
    if (listener_) listener_(key, value);
    return;
  }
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
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/lanedash/profile.db";
}
