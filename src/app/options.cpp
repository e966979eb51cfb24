// Option parsing: an unknown option or a bad value prints the usage and exits with 2.
#include "app/options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

const char* usageText() {
  return "usage: lanedash [options]\n"
         "  --headless          run without window, GL or audio; exits when the script ends\n"
         "  --seed N            random seed (default 1)\n"
         "  --profile PATH      profile file (default: in memory when headless,\n"
         "                      $XDG_DATA_HOME/lanedash/profile.db otherwise)\n"
         "  --scene NAME        first scene (default \"MenuScene\")\n"
         "  --script FILE       headless script, - for standard input\n"
         "  --bot               headless: the autopilot plays for --frames frames (default an hour)\n"
         "  --trace FILE        JSON-lines trace, - for standard output\n"
         "  --blocks FILE       block layouts to use in place of the built-in ones\n"
         "  --fps N             frames per second of the fixed step, 10 to 1000 (default 60)\n"
         "  --ads MODE          simulated ads: fill (default), nofill, or fail (loads, fails to show)\n"
         "  --ad-latency S      seconds from an ad request to its answer (default 0.5)\n"
         "  --frames N          quit after N frames (window, bot)\n"
         "  --screenshot FILE   window: save the last frame as PNG\n"
         "  --screenshot-at N:FILE  window: save frame N as PNG (repeatable)\n"
         "  --stats             window: print frames per second, draw calls and CPU time\n"
         "  --verbose           print the debug log lines on standard error (the trace has them all)\n"
         "  --help              this text\n";
}

namespace {
bool parseWhole(std::string_view text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  std::string s(text);
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

// Seconds as a decimal number: strtod reads a locale's decimal point, so only digits and '.' pass.
bool parseSeconds(std::string_view text, double& out) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return false;
  std::string s(text);
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (*end != '\0' || !(v >= 0 && v <= 3600)) return false;
  out = v;
  return true;
}

OptionsResult usageError(const std::string& message) {
  std::fprintf(stderr, "lanedash: %s\n%s", message.c_str(), usageText());
  return {{}, 2};
}
}  // namespace

OptionsResult parseOptions(int argc, char** argv) {
  OptionsResult r;
  Options& o = r.options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(usageText(), stdout);
      return {{}, 0};
    }
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    if (arg == "--bot") {
      o.bot = true;
      continue;
    }
    if (arg == "--stats") {
      o.stats = true;
      continue;
    }
    if (arg == "--verbose") {
      o.verbose = true;
      continue;
    }
    bool takesValue = arg == "--seed" || arg == "--profile" || arg == "--scene" || arg == "--script" ||
                      arg == "--trace" || arg == "--fps" || arg == "--frames" || arg == "--screenshot" ||
                      arg == "--blocks" || arg == "--ads" || arg == "--ad-latency" || arg == "--screenshot-at";
    if (!takesValue) return usageError("unknown option " + std::string(arg));
    if (i + 1 >= argc) return usageError(std::string(arg) + " needs a value");
    std::string_view value = argv[++i];
    long long n = 0;
    if (arg == "--seed") {
      if (!parseWhole(value, 0, INT64_MAX, n)) return usageError("--seed takes a whole number >= 0, not " + std::string(value));
      o.seed = static_cast<uint64_t>(n);
    } else if (arg == "--fps") {
      if (!parseWhole(value, kMinFps, kMaxFps, n)) {
        return usageError("--fps takes a whole number from " + std::to_string(kMinFps) + " to " + std::to_string(kMaxFps) +
                          ", not " + std::string(value));
      }
      o.fps = static_cast<int>(n);
    } else if (arg == "--frames") {
      if (!parseWhole(value, 0, INT32_MAX, n)) return usageError("--frames takes a whole number >= 0, not " + std::string(value));
      o.frames = static_cast<int>(n);
    } else if (arg == "--profile") {
      o.profile = value;
    } else if (arg == "--scene") {
      o.scene = value;
    } else if (arg == "--script") {
      o.script = value;
    } else if (arg == "--trace") {
      o.trace = value;
    } else if (arg == "--blocks") {
      o.blocks = value;
    } else if (arg == "--ads") {
      if (value == "fill") {
        o.ads.fill = AdSettings::Fill::Fill;
      } else if (value == "nofill") {
        o.ads.fill = AdSettings::Fill::NoFill;
      } else if (value == "fail") {
        o.ads.fill = AdSettings::Fill::FailToShow;
      } else {
        return usageError("--ads takes fill, nofill or fail, not " + std::string(value));
      }
    } else if (arg == "--screenshot-at") {
      size_t colon = value.find(':');
      if (colon == std::string_view::npos || colon + 1 == value.size() || !parseWhole(value.substr(0, colon), 0, INT32_MAX, n)) {
        return usageError("--screenshot-at takes FRAME:FILE, not " + std::string(value));
      }
      o.screenshotsAt.emplace_back(static_cast<int>(n), std::string(value.substr(colon + 1)));
    } else if (arg == "--ad-latency") {
      if (!parseSeconds(value, o.ads.latency)) return usageError("--ad-latency takes seconds from 0 to 3600, not " + std::string(value));
    } else {
      o.screenshot = value;
    }
  }
  return r;
}
