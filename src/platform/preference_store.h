// The profile: 32-bit signed integers by string key. The values live in memory; a backend persists
// each change at the moment it is made, or, inside a transaction, all of its changes at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  int getInt(std::string_view key) const { return getInt(key, 0); }
  int getInt(std::string_view key, int fallback) const;
  // The new value holds at once. A write that does not change the stored value writes nothing.
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;
  void deleteAll();
  const std::map<std::string, int, std::less<>>& values() const { return values_; }

  // While one is open, writes wait; when the outermost closes they reach the backend together, as
  // one transaction: all of them or none, whatever stops the process.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store) : store_(store) { ++store_.openTransactions_; }
    ~Transaction() {
      if (--store_.openTransactions_ == 0) store_.flush();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    PreferenceStore& store_;
  };

  // Sends what has not reached the backend (waiting or failed writes, in the order they were made)
  // as one transaction. True when nothing is left unsaved. A failed write stays unsaved and goes
  // with the next write, or the next flush; the game flushes once more when it quits.
  bool flush();
  // The keys whose latest value has not reached the backend, in the order they were first written.
  std::vector<std::string> unsavedKeys() const;
  // Why the last attempt to save failed, in a player's words ("the disk is full"); empty once a
  // save succeeds.
  const std::string& saveError() const { return saveError_; }

  // Told of every set-int once its value is durable, unchanged ones included (the trace listens).
  void setWriteListener(std::function<void(std::string_view key, int value)> listener) {
    listener_ = std::move(listener);
  }
  // Told when a save fails after the last one succeeded: a failure lasts until a save succeeds, and
  // the player is told of it once.
  void setFailureListener(std::function<void()> listener) { failureListener_ = std::move(listener); }

  struct Write {
    std::string key;
    int value;
  };

 protected:
  // Fills the memory image from the backend at open. False, and nothing loaded, for a key that is
  // not valid UTF-8: no label, trace or snapshot could show it.
  bool load(std::string key, int value);
  // Makes `writes` durable as one transaction: all or none. Empty on success, otherwise why not,
  // in a player's words; the values still hold for this process.
  virtual std::string persist(std::span<const Write> writes) = 0;
  virtual bool persistDeleteAll() = 0;

 private:
  std::map<std::string, int, std::less<>> values_;
  std::vector<Write> unsaved_;
  std::string saveError_;
  int openTransactions_ = 0;
  std::function<void(std::string_view, int)> listener_;
  std::function<void()> failureListener_;
};

// A profile that lives as long as the process: for tests and headless runs.
class MemoryStore final : public PreferenceStore {
 protected:
  std::string persist(std::span<const Write>) override { return {}; }
  bool persistDeleteAll() override { return true; }
};

// Where the desktop profile lives: $XDG_DATA_HOME/lanedash/profile.db, or ~/.local/share/lanedash/profile.db.
std::string defaultProfilePath();

struct StoreOpenResult {
  std::unique_ptr<PreferenceStore> store;
  std::string error;  // set when the profile cannot be used at all
};

// Keys for a message: each in quotes, the first few named and the rest counted.
std::string keyList(const std::vector<std::string>& keys);

// Whether `text` is valid UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isUtf8(std::string_view text);
