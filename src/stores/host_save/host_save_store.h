// The profile where a web portal keeps the game's saves itself: the whole profile as one JSON
// object of integers, read once before the game starts and handed back whole at every save. A
// save that would pass a lean size leaves out the keys that may go (a kept recording); one that
// still passes the portal's limit is refused, and the values hold for this session.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/preference_store.h"

struct HostSaveLimits {
  size_t lean = 500 * 1024;    // past this, the keys that may go are left out
  size_t most = 3 * 1024 * 1024;  // past this, the portal takes nothing
  // Whether a key may be left out of a save that would pass `lean`.
  std::function<bool(std::string_view key)> mayGo;
};

// `saved` is the portal's text (empty when it holds none). A text that is not such an object, or a
// value that is not a 32-bit integer, is read as absent with a warning.
std::unique_ptr<PreferenceStore> openHostSaveStore(const std::string& saved, HostSaveLimits limits,
                                                   const std::function<void(const std::string&)>& warn);
