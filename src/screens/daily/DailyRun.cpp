// The daily run's seed, its kept best and recording, and the replay of it.
#include "screens/daily/DailyRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/daily_date.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/leaderboard/Leaderboard.h"
#include "screens/leaderboard/NameEntry.h"
#include "screens/menu/ActionFeedback.h"

int DailyRun::today = kFirstDay;
RunRecorder* DailyRun::recorder = nullptr;
bool DailyRun::active_ = false;
bool DailyRun::replaying_ = false;
int DailyRun::day_ = kFirstDay;
Random DailyRun::ordinary_;
PreferenceStore* DailyRun::player_ = nullptr;
std::unique_ptr<PreferenceStore> DailyRun::copy_;
Replay DailyRun::replay_;
std::string DailyRun::failure_;
bool DailyRun::failureNews_ = false;

namespace {
std::string chunkKey(int i) { return std::string(DailyKeys::ReplayPrefix) + std::to_string(i); }
}  // namespace

void DailyRun::putAside(Runtime& rt) {
  if (!active_) ordinary_ = rt.random();
}

void DailyRun::Begin(Runtime& rt) {
  putAside(rt);
  active_ = true;
  replaying_ = false;
  day_ = today;
}

ReplayRefusal DailyRun::readKept(const PreferenceStore& store, Replay& out) {
  std::string text = keptRecording(store);
  if (text.empty()) return {kCannotReplay, "its length is not that of a kept recording"};
  if (!failure_.empty()) return {kCannotReplay, failure_};
  if (!recorder) return {kCannotReplay, "this build reads no recordings"};
  return recorder->read(text, out);
}

ReplayRefusal DailyRun::unplayable(const PreferenceStore& store) {
  Replay ignored;
  return store.getInt(DailyKeys::ReplayBytes) == 0 ? ReplayRefusal{} : readKept(store, ignored);
}

ReplayRefusal DailyRun::Watch(Runtime& rt) {
  Replay replay;
  ReplayRefusal refused = readKept(rt.store(), replay);
  if (refused.says) return refused;
  replay_ = std::move(replay);
  putAside(rt);
  active_ = true;
  replaying_ = true;
  day_ = replay_.day;
  return {};
}

void DailyRun::Failed(Runtime& rt, const std::string& why) {
  rt.log().warning("the kept daily run of " + dateText(day_) + " cannot be played back: " + why);
  failure_ = why;
  failureNews_ = true;
}

bool DailyRun::failureNews() { return std::exchange(failureNews_, false); }

bool DailyRun::EnterRun(Runtime& rt) {
  if (!active_) return false;
  rt.random().reseed(dailySeed(day_));
  // The fixed steps start afresh with the run, as they do when its recording plays from the start
  // of a session: else the phase the session before it left would move every contact by a frame.
  rt.time().fixedAccumulator = 0;
  if (!replaying_ || copy_) return false;
  player_ = &rt.store();
  copy_ = std::make_unique<MemoryStore>();
  for (const auto& [key, value] : replay_.store) copy_->setInt(key, value);
  rt.useStore(*copy_);
  return true;
}

bool DailyRun::Leave(Runtime& rt) {
  if (!active_) return false;
  rt.random() = ordinary_;
  active_ = false;
  if (!replaying_) return false;
  replaying_ = false;
  rt.input().endReplay();
  // An ad the replay opened closes with it; its run, which would have had its reward, is gone.
  if (rt.ads().onScreen()) rt.ads().close();
  rt.useStore(*player_);
  copy_.reset();
  return true;
}

bool DailyRun::kept(const PreferenceStore& store, int& day, int& score) {
  if (!store.hasKey(DailyKeys::Day) || !store.hasKey(DailyKeys::Best)) return false;
  day = store.getInt(DailyKeys::Day);
  score = store.getInt(DailyKeys::Best);
  return day >= kFirstDay && day <= kLastDay && score >= 0;
}

void DailyRun::Finish(PreferenceStore& store, int day, int score, const std::string& recording) {
  int keptDay = 0, keptScore = 0;
  if (kept(store, keptDay, keptScore) && keptDay == day && score <= keptScore) return;
  // The best and its recording are saved together: a crash keeps both or neither.
  PreferenceStore::Transaction best(store);
  store.setInt(DailyKeys::Day, day);
  store.setInt(DailyKeys::Best, score);
  failure_.clear();
  bool fits = !recording.empty() && recording.size() <= static_cast<size_t>(kMaxReplayBytes);
  int size = fits ? static_cast<int>(recording.size()) : 0;
  store.setInt(DailyKeys::ReplayBytes, size);
  for (int i = 0; i * 4 < size; ++i) {
    uint32_t packed = 0;
    for (int b = 0; b < 4 && i * 4 + b < size; ++b) packed |= uint32_t{static_cast<unsigned char>(recording[static_cast<size_t>(i * 4 + b)])} << (8 * b);
    store.setInt(chunkKey(i), static_cast<int>(packed));
  }
}

std::string DailyRun::keptRecording(const PreferenceStore& store) {
  int size = store.getInt(DailyKeys::ReplayBytes);
  if (size <= 0 || size > kMaxReplayBytes) return {};
  std::string text(static_cast<size_t>(size), '\0');
  for (int i = 0; i * 4 < size; ++i) {
    uint32_t packed = static_cast<uint32_t>(store.getInt(chunkKey(i)));
    for (int b = 0; b < 4 && i * 4 + b < size; ++b) text[static_cast<size_t>(i * 4 + b)] = static_cast<char>((packed >> (8 * b)) & 0xff);
  }
  return text;
}

// ---- the run scene

void DailyRunScript::awake() {
  GameObject& shown = banner->gameObject();
  shown.setActive(DailyRun::active());
  if (!DailyRun::active()) return;
  std::string date = dateText(DailyRun::day());
  banner->setText(DailyRun::replaying() ? "Replay: best daily run of " + date + "\nTap to leave" : "Daily run " + date);
  Runtime& rt = runtime();
  firstFrame_ = rt.time().frameCount;
  if (DailyRun::replaying()) {
    // Still replaying as the scene is built again: the replay's own events reloaded it (the pause
    // menu's Restart). That ends the replay, as leaving its scene does.
    reloaded_ = rt.input().replaying();
    rt.input().startReplay(rt.inputDispatch().layout().viewport());
    if (!reloaded_) feed(0);
  } else if (DailyRun::recorder) {
    DailyRun::recorder->start(rt, DailyRun::day());
  }
}

void DailyRunScript::feed(int frame) {
  const std::vector<ReplayEvent>& events = DailyRun::replay().events;
  while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame) runtime().input().feed(events[nextEvent_++].event);
}

void DailyRunScript::update() {
  if (!DailyRun::active()) return;
  // The result's panel takes the top of the screen, where the banner stands.
  over_ = over_ || Game::gameState == GameState::GameOver;
  banner->gameObject().setActive(!over_);
  if (finished_) return;
  Runtime& rt = runtime();
  int frame = rt.time().frameCount - firstFrame_;
  if (DailyRun::replaying()) {
    replayFrame(frame);
    return;
  }
  if (Game::gameState != GameState::GameOver) return;
  finished_ = true;
  RunRecorder* r = DailyRun::recorder;
  std::string recording = r && r->recording() ? r->finish() : std::string();
  // The day's best is what a leaderboard is sent: an assist run's score stays apart from it.
  if (GameManager::instance->assisted) return;
  DailyRun::Finish(rt.store(), DailyRun::day(), GamePlayGUI::instance->score, recording);
  Leaderboard::runEnded();
}

// The replay's events of this frame, or its end: the recording played out, the player left, or one
// of its events could not be carried out.
void DailyRunScript::replayFrame(int frame) {
  const std::string& fault = runtime().input().replayFault();
  if (!fault.empty()) DailyRun::Failed(runtime(), fault);
  bool over = !fault.empty() || reloaded_ || runtime().input().replayStopAsked() ||
              frame >= DailyRun::replay().frames + kFramesAfterReplay;
  if (!over) {
    feed(frame);
    return;
  }
  finished_ = true;
  runtime().loadScene("MenuScene");
}

void DailyRunScript::onDestroy() {
  RunRecorder* r = DailyRun::recorder;
  if (!DailyRun::replaying() && r && r->recording()) r->finish();
}

// What a daily run shares with every player: each obstacle and power-up on the track, by tag and
// whole-unit place, nearest first.
std::string DailyRunScript::placed() const {
  std::vector<std::pair<int, std::string>> found;
  for (const auto& o : runtime().objects()) {
    if (!o->activeInHierarchy() || std::find(placedTags.begin(), placedTags.end(), o->tag()) == placedTags.end()) continue;
    Vec3 p = o->transform().position();
    int z = static_cast<int>(std::lround(p.z));
    found.emplace_back(z, o->tag() + " " + std::to_string(std::lround(p.x)) + " " + std::to_string(z));
  }
  std::sort(found.begin(), found.end());
  std::string text;
  for (const auto& [z, item] : found) text += (text.empty() ? "" : "; ") + item;
  return text;
}

void DailyRunScript::snapshot(FieldWriter& out) const {
  out.field("active", DailyRun::active());
  out.field("replaying", DailyRun::replaying());
  out.field("date", DailyRun::active() ? dateText(DailyRun::day()) : std::string());
  out.field("placed", placed());
}

void DailyRunScript::hashFields(FieldWriter& out) const {
  out.field("active", DailyRun::active());
  out.field("date", DailyRun::active() ? dateText(DailyRun::day()) : std::string());
}

// ---- the menu

// With no daily run kept there is nothing to watch: no button, rather than a grey one that cannot
// say why.
bool DailyMenu::watchShown(const PreferenceStore& store) { return store.getInt(DailyKeys::ReplayBytes) != 0; }

void DailyMenu::start() {
  refusal_ = DailyRun::unplayable(runtime().store());
  bool kept = watchShown(runtime().store());
  watchButton->gameObject().setActive(kept);
  watchButton->interactable = kept && !refusal_.says;
  if (refusal_.says) runtime().log().debug("the kept daily run cannot be played back: " + refusal_.why);
  if (DailyRun::failureNews() && feedback) feedback->tell(*watchButton);
}

void DailyMenu::PlayDaily() {
  if (nameEntry && Leaderboard::asksForName(profile())) return nameEntry->ask([this] { play(); });
  play();
}

void DailyMenu::play() {
  DailyRun::Begin(runtime());
  runtime().loadScene("Game Play");
  runtime().setTimeScale(1);
}

void DailyMenu::WatchBest() {
  refusal_ = DailyRun::Watch(runtime());
  if (refusal_.says) {
    runtime().log().warning("the kept daily run cannot be played back: " + refusal_.why);
    watchButton->interactable = false;
    return;
  }
  runtime().loadScene("Game Play");
  runtime().setTimeScale(1);
}
