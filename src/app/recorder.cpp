// The recording's header and its lines.
#include "app/recorder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/script.h"
#include "core/daily_date.h"
#include "core/rules_version.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "screens/settings/Settings.h"

namespace {
// The fewest decimals that read back as the same seconds (options take no exponent).
std::string seconds(double value) {
  char text[64];
  for (int decimals = 1;; ++decimals) {
    // 0.25 prints first as "0.2", which reads back differently, then as "0.25", which is kept. The
    // cap of 20 decimals ends the loop for a value that never reads back equal.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) == value || decimals == 20) return text;
  }
}

const char* adsName(AdSettings::Fill fill) {
  return fill == AdSettings::Fill::NoFill ? "nofill" : fill == AdSettings::Fill::FailToShow ? "fail" : "fill";
}
}  // namespace

// written_ can start from first_ because first_ is declared before it in the class. The listener
// found here is kept in before_, to be called ahead of the recorder and put back at the end.
Recorder::Recorder(Runtime& rt, const Options& o, std::function<void(std::string_view)> write, std::vector<std::string_view> leaveOut)
    : rt_(rt), write_(std::move(write)), before_(rt.inputListener()), first_(rt.time().frameCount), written_(first_) {
  std::string header = "# A session of lanedash: lanedash --headless --script FILE plays it again.\n";
  header += "# version: " + std::to_string(kRulesVersion) + "\n";
  header += "# seed: " + std::to_string(o.seed) + "\n# scene: " + o.scene + "\n# fps: " + std::to_string(o.fps) + "\n";
  header += std::string("# ads: ") + adsName(o.ads.fill) + "\n# ad-latency: " + seconds(o.ads.latency) + "\n";
  if (!o.blocks.empty()) header += "# blocks: " + o.blocks + "\n";
  header += "# date: " + dateText(o.date) + "\n";
  if (o.daily) header += "# run: daily\n";
  for (const auto& [key, value] : rt_.store().values()) {
    // Matches by prefix, so one entry can leave out a whole family of keys.
    bool left = std::any_of(leaveOut.begin(), leaveOut.end(), [&key = key](std::string_view prefix) { return key.starts_with(prefix); });
    if (!left) header += "store " + scriptWord(key) + " " + std::to_string(value) + "\n";
  }
  // A setting that follows the platform's preference, unstored, is played with anywhere else.
  for (const auto& [key, value] : GameSettings::current.platformChosen(rt_.store())) {
    header += "store " + scriptWord(std::string(key)) + " " + std::to_string(value) + "\n";
  }
  // The header goes out before the listener is set, so no event line can come ahead of it.
  write_(header);
  // The listener holds this object's address, which is why the class can't be copied and the
  // destructor must take the listener out again.
  rt_.setInputListener([this](const InputEvent& e) {
    if (before_) before_(e);
    taken(e);
  });
}

// Writes nothing: call finish() first to keep the frames after the last event. Recorders stacked
// on one runtime must go in reverse order, or an older listener is put back over a newer one.
Recorder::~Recorder() { rt_.setInputListener(before_); }

// An event the input phase takes in frame F was queued after F - 1 frames.
void Recorder::taken(const InputEvent& e) {
  int before = rt_.time().frameCount - 1;
  std::string line;
  // With written_ at 0, an event taken while frameCount is 11 writes "frames 10" first; a second
  // event in that frame finds written_ at 10 and writes only its own line.
  if (before > written_) line = "frames " + std::to_string(before - written_) + "\n";
  // An event in the very frame the recording starts at gives first_ - 1, and the maximum keeps
  // written_ from moving back.
  written_ = std::max(written_, before);
  line += scriptLine(e) + "\n";
  write_(line);
}

std::string Recorder::closingLine() const {
  // Reads without moving written_, so the recording can be closed as it stands and still go on.
  int frames = rt_.time().frameCount - written_;
  return frames > 0 ? "frames " + std::to_string(frames) + "\n" : std::string();
}

int Recorder::length() const { return rt_.time().frameCount - first_; }

void Recorder::finish() {
  write_(closingLine());
  // Marks those frames as accounted for, so that later events or a second call don't count them
  // again.
  written_ = rt_.time().frameCount;
}
