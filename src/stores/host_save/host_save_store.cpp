// A portal's save of the profile.
#include "stores/host_save/host_save_store.h"

#include <emscripten.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "platform/input_text.h"

namespace {
// clang-format off
// The page's host bridge (web/host.js) hands the text to the portal: 0 when it took it.
EM_JS(int, saveToHost, (const char* text), {
  return window["lanedashHost"]["save"](UTF8ToString(text)) ? 0 : 1;
});
// clang-format on

class HostSaveStore final : public PreferenceStore {
 public:
  HostSaveStore(const std::string& saved, HostSaveLimits limits, std::function<void(const std::string&)> warn)
      : limits_(std::move(limits)), warn_(std::move(warn)) {
    // No save yet is an ordinary first start; parsing the empty text would fail and raise the
    // warning below.
    if (saved.empty()) return;
    // With exceptions off, broken JSON gives a discarded value, which is no object, so it takes
    // the same way out as valid JSON of another kind, such as [1].
    nlohmann::json profile = nlohmann::json::parse(saved, nullptr, false);
    if (!profile.is_object()) {
      warn_("profile: the site's save is not a profile; the game starts afresh");
      return;
    }
    for (const auto& [key, value] : profile.items()) {
      // The range is checked in 64 bits before the cast: 2147483648 is reported, not narrowed, and
      // 1.0 fails as a float.
      bool whole = value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
      if (whole) {
        load(key, static_cast<int>(value.get<long long>()));
      } else {
        warn_("profile: the value of " + inQuotes(key) + " is not a 32-bit integer; it reads as absent");
      }
    }
  }

 protected:
  // The batch is ignored because the whole profile is sent, so values() must already hold the new
  // values here.
  std::string persist(std::span<const Write>) override { return save(true); }
  bool persistDeleteAll() override { return saveToHost("{}") == 0; }

 private:
  // Written as the page's snapshot writes its JSON (one writer in the page, not two).
  std::string text(bool everything) const {
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values()) {
      // With no mayGo set, no key is left out, and the empty function is not called.
      if (everything || !limits_.mayGo || !limits_.mayGo(key)) profile[key] = value;
    }
    return profile.dump();
  }

  std::string save(bool everything) {
    std::string all = text(everything);
    // This recurses once at most, as the second call has `everything` false. With the default
    // limits, a text still at 600 KB after the cut is sent, since only `most` refuses.
    if (all.size() > limits_.lean && everything) return save(false);
    if (all.size() > limits_.most) return "the game's progress is larger than this site keeps";
    return saveToHost(all.c_str()) == 0 ? "" : "this site did not take the game's progress";
  }

  HostSaveLimits limits_;
  std::function<void(const std::string&)> warn_;
};
}  // namespace

std::unique_ptr<PreferenceStore> openHostSaveStore(const std::string& saved, HostSaveLimits limits,
                                                   const std::function<void(const std::string&)>& warn) {
  return std::make_unique<HostSaveStore>(saved, std::move(limits), warn);
}
