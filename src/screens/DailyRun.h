// The daily run: a run whose track comes from the UTC date's seed, the same for every player that
// day. The day's best daily score is kept, and the best daily run as a recording the menu can play
// back on a copy of the profile it was recorded on. Ordinary runs keep their own random sequence:
// it is put aside while a daily run or a replay lasts and taken up again after.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/random.h"
#include "platform/ui.h"

class PreferenceStore;
class Runtime;

// One event of a recording, with the frames of the run that came before the one that took it.
struct ReplayEvent {
  int frame = 0;
  InputEvent event;
};

struct Replay {
  int day = 0;
  std::vector<std::pair<std::string, int>> store;  // the profile it was recorded on
  std::vector<ReplayEvent> events;
  int frames = 0;  // the recording's length
};

// The recordings' format belongs to the front end (a headless script): it lends the game this.
class RunRecorder {
 public:
  virtual ~RunRecorder() = default;
  // Records the input from now on, after a header that starts the daily run of `day` as it starts now.
  virtual void start(Runtime& rt, int day) = 0;
  // The recording, closed with the frames since its last event; recording stops.
  virtual std::string finish() = 0;
  virtual bool recording() const = 0;
  // False when `text` is not a recording of a daily run.
  virtual bool read(const std::string& text, Replay& out) = 0;
};

namespace DailyKeys {
inline constexpr std::string_view Day = "Daily/Day";      // the day of the kept best
inline constexpr std::string_view Best = "Daily/Best";    // its score
inline constexpr std::string_view ReplayBytes = "Daily/ReplayBytes";
// The recording's text, four bytes to a value: "Daily/Replay/0", "Daily/Replay/1", ...
inline constexpr std::string_view ReplayPrefix = "Daily/Replay/";
}  // namespace DailyKeys

// A recording longer than this is not kept (the score still is): 4096 values of the profile.
inline constexpr int kMaxReplayBytes = 16384;

class DailyRun {
 public:
  // Today, as a day number (days since 1970-01-01, UTC); the front end sets it.
  static int today;
  // The recordings' format; without one, daily runs keep their score only.
  static RunRecorder* recorder;

  // The run scene that loads next hosts the daily run of today.
  static void Begin(Runtime& rt);
  // The run scene that loads next plays the kept recording; false when none can be read.
  static bool Watch(Runtime& rt);
  // The run scene is being built: the day's seed, and for a replay its profile. True when the
  // profile changed (the game's mirrors must load again).
  static bool EnterRun(Runtime& rt);
  // Another scene is being built: the ordinary random sequence and the player's profile come back.
  // True when the profile changed.
  static bool Leave(Runtime& rt);

  static bool active() { return active_; }
  static bool replaying() { return replaying_; }
  static int day() { return day_; }
  static const Replay& replay() { return replay_; }

  // The kept best of the profile: its day and score, false when none.
  static bool kept(const PreferenceStore& store, int& day, int& score);
  // A daily run of `day` ended with `score`: kept with its recording when it is the day's best.
  static void Finish(PreferenceStore& store, int day, int score, const std::string& recording);
  // The kept recording's text, empty when none (or it is broken).
  static std::string keptRecording(const PreferenceStore& store);

 private:
  static void putAside(Runtime& rt);

  static bool active_;
  static bool replaying_;
  static int day_;
  static Random ordinary_;
  static PreferenceStore* player_;
  static std::unique_ptr<PreferenceStore> copy_;
  static Replay replay_;
};

// In the run scene: records a daily run and keeps its result, or plays a replay's events into the
// frames, and shows which of the two this run is.
class DailyRunScript : public Component {
 public:
  const char* className() const override { return "DailyRunScript"; }
  void snapshot(FieldWriter& out) const override;
  // A run hashes alike recorded, played from its script or watched as a replay.
  void hashFields(FieldWriter& out) const override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  // A replay leaves for the menu this long after its recording ends (the result shows meanwhile).
  static constexpr int kFramesAfterReplay = 300;

  Label* banner = nullptr;

 private:
  void feed(int frame);
  std::string placed() const;

  int firstFrame_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
  bool over_ = false;  // the run has ended: its result is on screen
};

// The menu's daily buttons.
class DailyMenu : public Component {
 public:
  const char* className() const override { return "DailyMenu"; }
  std::span<const Operation> operations() const override;
  void start() override;

  void PlayDaily();
  void WatchBest();

  Button* watchButton = nullptr;
};
