// The profile: 32-bit signed integers by string key, every write durable on its own.
// The values live in memory; a backend persists each change at the moment it is made.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  int getInt(std::string_view key) const { return getInt(key, 0); }
  int getInt(std::string_view key, int fallback) const;
  // A write that does not change the stored value writes nothing.
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;
  void deleteAll();
  const std::map<std::string, int, std::less<>>& values() const { return values_; }

  // Told of every set-int once its value is durable, unchanged ones included (the trace listens).
  void setWriteListener(std::function<void(std::string_view key, int value)> listener) {
    listener_ = std::move(listener);
  }

 protected:
  // Fills the memory image from the backend at open. False, and nothing loaded, for a key that is
  // not valid UTF-8: no label, trace or snapshot could show it.
  bool load(std::string key, int value);
  // False when the backend could not persist; the value still holds for this process.
  virtual bool persist(std::string_view key, int value) = 0;
  virtual bool persistDeleteAll() = 0;

 private:
  std::map<std::string, int, std::less<>> values_;
  std::function<void(std::string_view, int)> listener_;
};

// A profile that lives as long as the process: for tests and headless runs.
class MemoryStore final : public PreferenceStore {
 protected:
  bool persist(std::string_view, int) override { return true; }
  bool persistDeleteAll() override { return true; }
};

// Where the desktop profile lives: $XDG_DATA_HOME/lanedash/profile.db, or ~/.local/share/lanedash/profile.db.
std::string defaultProfilePath();

struct StoreOpenResult {
  std::unique_ptr<PreferenceStore> store;
  std::string error;  // set when the profile cannot be used at all
};

// Whether `text` is valid UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isUtf8(std::string_view text);
