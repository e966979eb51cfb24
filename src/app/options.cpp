// Option parsing: an unknown option or a bad value prints the usage and exits with 2.
#include "app/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/script.h"
#include "core/daily_date.h"
#include "core/wording.h"

// Turns the command line, and then a script's header, into one Options through the same setter, so
// a value is checked alike in both. parseOptions must run first: it notes which value options it
// was given, and applyScriptHeader passes over those, so the command line wins. What is wrong with
// a value travels up as text, empty for success. parseOptions adds the usage and exit code 2 to
// it, while a header error gets the script's name and line in front.
const char* usageText() {
  return "usage: lanedash [options]\n"
         "  --headless          run without window, GL or audio; exits when the script ends\n"
         "  --seed N            random seed (default 1)\n"
         "  --profile PATH      profile file (default: in memory when headless,\n"
         "                      $XDG_DATA_HOME/lanedash/profile.db otherwise)\n"
         "  --scene NAME        first scene (default \"MenuScene\")\n"
         "  --script FILE       headless script, - for standard input\n"
         "  --bot               the autopilot plays (headless: for --frames frames, default an hour)\n"
         "  --trace FILE        JSON-lines trace, - for standard output\n"
         "  --blocks FILE       block layouts to use in place of the built-in ones\n"
         "  --lang CODE         the language shown unless the player chose one in Settings\n"
         "                      (en, tr, es, pt-BR, de, fr, it, id)\n"
         "  --fps N             frames per second of the fixed step, 10 to 1000 (default 60)\n"
         "  --ads MODE          simulated ads: fill (default), nofill, or fail (loads, fails to show)\n"
         "  --ad-latency S      seconds from an ad request to its answer (default 0.5)\n"
         "  --frames N          quit after N frames (window, bot)\n"
         "  --screenshot FILE   window: save the last frame as PNG\n"
         "  --screenshot-at N:FILE  window: save frame N as PNG (repeatable)\n"
         "  --stats             window: print frames per second, the render scale, draw calls and CPU time\n"
         "  --window-size WxH   window: its size at the start, 200x200 to 8192x8192 (default 1280x720)\n"
         "  --clock-hz N        window: a clock of exactly N frames a second in place of real time,\n"
         "                      10 to 1000 (with --script the default is --fps)\n"
         "  --record FILE       write the session as a script that --headless --script replays\n"
         "  --date YYYY-MM-DD   the day of the daily run (default: today, UTC)\n"
         "  --run daily         the run scene (--scene \"Game Play\") hosts the daily run\n"
         "  --server URL        the daily leaderboard's server, http:// or https:// (default: none, leaderboards off)\n"
         "  --verbose           print the debug log lines on standard error (the trace has them all)\n"
         "  --help              this text\n";
}

namespace {
// Accepts the text only if all of it is one decimal number from low to high, both included; on
// failure `out` keeps its value. The copy gives strtoll the terminating zero that a string_view
// need not have.
bool parseWhole(std::string_view text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  std::string s(text);
  char* end = nullptr;
  // strtoll reports overflow through errno but never clears it. Without the check, a seed of
  // 99999999999999999999 would come back as the largest long long and pass --seed's range.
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
  // Digits and points can still be no number: "1.2.3" stops at its second point and "." at its
  // start, so *end is not the terminator.
  if (*end != '\0' || !(v >= 0 && v <= 3600)) return false;
  out = v;
  return true;
}

// The exit code is what stops main, which goes on only while it is negative.
OptionsResult usageError(const std::string& message) {
  std::fprintf(stderr, "lanedash: %s\n%s", message.c_str(), usageText());
  return {{}, 2};
}

// Built from the constants that parseWhole is given, so the message follows a change of the
// limits.
std::string rate(const char* option) {
  return std::string(option) + " takes a whole number from " + std::to_string(kMinFps) + " to " + std::to_string(kMaxFps);
}

// Sets the option from its value; what is wrong with the value, or empty.
std::string setOption(Options& o, std::string_view arg, std::string_view value) {
  long long n = 0;
  std::string shown(value);
  if (arg == "--seed") {
    // The number passes through a signed long long, so seeds end at INT64_MAX although the field
    // is unsigned.
    if (!parseWhole(value, 0, INT64_MAX, n)) return "--seed takes a whole number >= 0, not " + shown;
    o.seed = static_cast<uint64_t>(n);
  } else if (arg == "--fps" || arg == "--clock-hz") {
    if (!parseWhole(value, kMinFps, kMaxFps, n)) return rate(arg == "--fps" ? "--fps" : "--clock-hz") + ", not " + shown;
    (arg == "--fps" ? o.fps : o.clockHz) = static_cast<int>(n);
  } else if (arg == "--frames") {
    // The upper bound makes the cast to int below lossless.
    if (!parseWhole(value, 0, INT32_MAX, n)) return "--frames takes a whole number >= 0, not " + shown;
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
  } else if (arg == "--lang") {
    if (languageOf(value) < 0) return "--lang takes a language code (" + languageCodes() + "), not " + shown;
    o.lang = value;
  } else if (arg == "--record") {
    o.record = value;
  } else if (arg == "--ads") {
    if (value == "fill") {
      o.ads.fill = AdSettings::Fill::Fill;
    } else if (value == "nofill") {
      o.ads.fill = AdSettings::Fill::NoFill;
    } else if (value == "fail") {
      o.ads.fill = AdSettings::Fill::FailToShow;
    } else {
      return "--ads takes fill, nofill or fail, not " + shown;
    }
  } else if (arg == "--screenshot-at") {
    size_t colon = value.find(':');
    // The first colon splits the value, so a file name may hold more of them: "120:a:b.png" saves
    // frame 120 as "a:b.png". An empty file name is refused.
    if (colon == std::string_view::npos || colon + 1 == value.size() || !parseWhole(value.substr(0, colon), 0, INT32_MAX, n)) {
      return "--screenshot-at takes FRAME:FILE, not " + shown;
    }
    // Repeated uses add up here, where another option's later value replaces its earlier one.
    o.screenshotsAt.emplace_back(static_cast<int>(n), std::string(value.substr(colon + 1)));
  } else if (arg == "--date") {
    if (!parseDate(value, o.date)) return "--date takes a day from 2000-01-01 to 9999-12-31 as YYYY-MM-DD, not " + shown;
  } else if (arg == "--server") {
    if (!value.starts_with("http://") && !value.starts_with("https://")) return "--server takes an http:// or https:// address, not " + shown;
    o.server = value;
  } else if (arg == "--run") {
    // "ordinary" on the command line keeps a script header's "daily" from taking effect.
    if (value != "daily" && value != "ordinary") return "--run takes daily or ordinary, not " + shown;
    o.daily = value == "daily";
  } else if (arg == "--window-size") {
    size_t x = value.find('x');
    long long w = 0, h = 0;
    // Both sides go to locals first, so a bad height does not leave a new width behind.
    if (x == std::string_view::npos || !parseWhole(value.substr(0, x), 200, 8192, w) || !parseWhole(value.substr(x + 1), 200, 8192, h)) {
      return "--window-size takes WIDTHxHEIGHT, each from 200 to 8192, not " + shown;
    }
    o.windowWidth = static_cast<int>(w);
    o.windowHeight = static_cast<int>(h);
  } else if (arg == "--ad-latency") {
    if (!parseSeconds(value, o.ads.latency)) return "--ad-latency takes seconds from 0 to 3600, not " + shown;
  } else {
    // Stands for --screenshot. An option added to takesValue in parseOptions without a branch
    // above would end up here.
    o.screenshot = value;
  }
  return {};
}

// Compares the full name with its dashes, the form parseOptions stores.
bool given(const Options& o, const std::string& option) {
  return std::find(o.given.begin(), o.given.end(), option) != o.given.end();
}
}  // namespace

OptionsResult parseOptions(int argc, char** argv) {
  OptionsResult r;
  Options& o = r.options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(usageText(), stdout);
      // Help ends parsing at once, so options after it are not checked, but a bad one before it
      // has already ended in a usage error.
      return {{}, 0};
    }
    bool* flag = arg == "--headless" ? &o.headless : arg == "--bot" ? &o.bot : arg == "--stats" ? &o.stats
                 : arg == "--verbose" ? &o.verbose : nullptr;
    if (flag) {
      *flag = true;
      continue;
    }
    bool takesValue = arg == "--seed" || arg == "--profile" || arg == "--scene" || arg == "--script" ||
                      arg == "--trace" || arg == "--fps" || arg == "--frames" || arg == "--screenshot" ||
                      arg == "--blocks" || arg == "--lang" || arg == "--ads" || arg == "--ad-latency" || arg == "--screenshot-at" ||
                      arg == "--record" || arg == "--clock-hz" || arg == "--date" || arg == "--run" ||
                      arg == "--window-size" || arg == "--server";
    if (!takesValue) return usageError("unknown option " + std::string(arg));
    if (i + 1 >= argc) return usageError(std::string(arg) + " needs a value");
    // The next argument is taken as the value whatever it looks like, which lets "-" name a
    // standard stream.
    std::string wrong = setOption(o, arg, argv[++i]);
    if (!wrong.empty()) return usageError(wrong);
    o.given.emplace_back(arg);
  }
  return r;
}

// Applies the fields in order and stops at the first bad one; those before it stay set in `o`.
std::string applyScriptHeader(Options& o, const Script& script) {
  for (const ScriptHeaderField& field : script.header) {
    std::string at = script.file + ":" + std::to_string(field.line) + ": ";
    if (field.key == "version") {
      VersionMatch match = matchVersion(field.value);
      // Checked before the test for given options, so no command line option can get a script of
      // another version through.
      if (match != VersionMatch::Same) return at + versionRefusal(match, field.value);
      continue;
    }
    std::string option = "--" + field.key;
    if (given(o, option)) continue;
    std::string value = field.value;
    // A blocks file is named from the script's folder, so a script plays the same from anywhere.
    size_t slash = o.script.rfind('/');
    // With --script tests/a.txt, "b.txt" becomes "tests/b.txt". An absolute path, a script on
    // standard input and a script named without a folder leave the value as it is.
    if (field.key == "blocks" && !value.empty() && value.front() != '/' && o.script != "-" && slash != std::string::npos) {
      value = o.script.substr(0, slash + 1) + value;
    }
    std::string wrong = setOption(o, option, value);
    if (!wrong.empty()) return at + wrong;
  }
  return {};
}
