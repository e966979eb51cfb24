// The daily run: a run whose track comes from the UTC date's seed, the same for every player that
// day. The day's best daily score is kept, and the best daily run as a recording the menu can play
// back on a copy of the profile it was recorded on. Ordinary runs keep their own random sequence:
// it is put aside while a daily run or a replay lasts and taken up again after.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/profile_keys.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/ui.h"

class ActionFeedback;
class NameEntry;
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

// What the menu says of a recording that cannot be played back.
inline constexpr const char* kCannotReplay = "Cannot be played back";
inline constexpr const char* kOlderRecording = "Recorded by an older version";
inline constexpr const char* kNewerRecording = "Recorded by a newer version";

// Why a recording cannot be played back: what the menu says (null when it can be), and the details.
struct ReplayRefusal {
  const char* says = nullptr;
  std::string why;
};

// The recordings' format belongs to the front end (a headless script): it lends the game this.
class RunRecorder {
 public:
  virtual ~RunRecorder() = default;
  // Records the input from now on, after a header that starts the daily run of `day` as it starts now.
  virtual void start(Runtime& rt, int day) = 0;
  // The recording, closed with the frames since its last event, or nothing when it is longer than a
  // replay plays; recording stops.
  virtual std::string finish() = 0;
  virtual bool recording() const = 0;
  // Reads a recording of a daily run; a refusal when `text` is not one this game can play back.
  virtual ReplayRefusal read(const std::string& text, Replay& out) = 0;
};

namespace DailyKeys {
inline constexpr std::string_view Day = "Daily/Day";      // the day of the kept best
inline constexpr std::string_view Best = "Daily/Best";    // its score
inline constexpr std::string_view ReplayBytes = "Daily/ReplayBytes";
// The recording's text, four bytes to a value: "Daily/Replay/0", "Daily/Replay/1", ...
inline constexpr std::string_view ReplayPrefix = "Daily/Replay/";
static_assert(ProfileKeys::under(ProfileKeys::DailyPrefix, Day) && ProfileKeys::under(ProfileKeys::DailyPrefix, Best) &&
                  ProfileKeys::under(ProfileKeys::DailyPrefix, ReplayBytes) && ProfileKeys::under(ProfileKeys::DailyPrefix, ReplayPrefix),
              "the daily run's keys are under its prefix");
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
  // The run scene that loads next plays the kept recording; a refusal when it cannot be played.
  static ReplayRefusal Watch(Runtime& rt);
  // Why the kept recording cannot be played back; says null when it can, or when none is kept.
  static ReplayRefusal unplayable(const PreferenceStore& store);
  // A replay's event could not be carried out: the replay ends, with a warning, and the kept
  // recording is one that cannot be played back until another takes its place.
  static void Failed(Runtime& rt, const std::string& why);
  // True the first time it is asked after a replay failed, for the menu to say so as it opens.
  static bool failureNews();
  // The run scene is being built: the day's seed, and for a replay its profile. True when the
  // profile changed (the game's mirrors must load again).
  static bool EnterRun(Runtime& rt);
  // Another scene is being built: the ordinary random sequence and the player's profile come back,
  // and a replay ends there with all it left (its events, its fingers, its ad). True when the
  // profile changed.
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
  static ReplayRefusal readKept(const PreferenceStore& store, Replay& out);

  static bool active_;
  static bool replaying_;
  static int day_;
  static Random ordinary_;
  static PreferenceStore* player_;
  static std::unique_ptr<PreferenceStore> copy_;
  static Replay replay_;
  static std::string failure_;  // why the kept recording failed in a replay
  static bool failureNews_;
};

// In the run scene: records a daily run and keeps its result, or plays a replay's events into the
// frames, and shows which of the two this run is.
class DailyRunScript : public Component {
 public:
  COMPONENT(DailyRunScript)
  void snapshot(FieldWriter& out) const override;
  // A run hashes alike recorded, played from its script or watched as a replay.
  void hashFields(FieldWriter& out) const override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  // A replay leaves for the menu this long after its recording ends (the result shows meanwhile).
  static constexpr int kFramesAfterReplay = 300;

  Label* banner = nullptr;
  // What a daily run shares with every player, as its snapshot lists it: the tags of the obstacles
  // and power-ups; wired by the run scene from their tables.
  std::vector<const char*> placedTags;

 private:
  void feed(int frame);
  void replayFrame(int frame);
  std::string placed() const;

  int firstFrame_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
  bool over_ = false;      // the run has ended: its result is on screen
  bool reloaded_ = false;  // the replay's own events reloaded the scene
};

// The menu's daily buttons. Watch best stays disabled while the kept recording cannot be played
// back; a tap on it says why, and so does the menu as it opens after a replay that failed.
class DailyMenu : public Component {
 public:
  COMPONENT(DailyMenu)
  OPERATIONS(PlayDaily, WatchBest)
  void start() override;

  void PlayDaily();
  void WatchBest();
  // Why Watch best cannot play now, null when it can (or when no run is kept).
  const char* refusal() const { return refusal_.says; }
  // Watch best shows: a daily run is kept.
  static bool watchShown(const PreferenceStore& store);

  Button* watchButton = nullptr;
  ActionFeedback* feedback = nullptr;
  // Asks for the leaderboard's name before the first daily run, when there is a leaderboard.
  NameEntry* nameEntry = nullptr;

 private:
  void play();

  ReplayRefusal refusal_;
};
