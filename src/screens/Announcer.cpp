// The screen reader's words.
#include "screens/Announcer.h"

#include <cctype>

#include "core/GameManager.h"
#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/input_dispatch.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/pause/Pause.h"

namespace {
// Compares the run's state, the pause flag and the focused button with those of the frame before
// and announces what changed, the run first and the focus after it. News of the run is also held
// for a short while, so that a focus change soon after repeats it ahead of the button's name. Both
// end in say, which keeps the game's own words for the snapshot and hands the platform the worded
// ones.
constexpr std::string_view kIconPrefix = "icon-";
// Between the run's news and the button's name.
constexpr std::string_view kJoin = ". ";

std::string iconName(const GameObject& button) {
  for (const GameObject* child : button.children()) {
    const Image* icon = child->get<Image>();
    if (!icon || !std::string_view(icon->sprite).starts_with(kIconPrefix)) continue;
    // "icon-play-again" gives "Play again"; a bare "icon-" gives an empty name.
    std::string name(std::string_view(icon->sprite).substr(kIconPrefix.size()));
    for (char& c : name) c = c == '-' ? ' ' : c;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
  }
  return {};
}

// The button's words as its label holds them, lines and all: the text the tables know.
std::string nameOf(const Button& button) {
  const Label* words = button.gameObject().get<Label>();
  return words && !words->text().empty() ? words->text() : iconName(button.gameObject());
}

// A reader speaks one line.
void flatten(std::string& text) {
  for (char& c : text) c = c == '\n' ? ' ' : c;
}
}  // namespace

std::string spokenName(const Button& button) {
  std::string name = nameOf(button);
  flatten(name);
  return name;
}

void Announcer::snapshot(FieldWriter& out) const { out.field("said", said_); }

void Announcer::awake() { state_ = Game::gameState; }

void Announcer::lateUpdate() {
  sayRun();
  sayFocus();
  // The frame that sets 30 already counts down to 29, so the news can join a focus change in that
  // frame or the 29 after it.
  if (runWordsLeft_ > 0 && --runWordsLeft_ == 0) runWords_.clear();
}

void Announcer::sayFocus() {
  const Button* focused = inputDispatch().focused();
  if (focused == focused_) return;
  focused_ = focused;
  // Losing the focus is remembered but not spoken, and held news stays for the next button.
  if (!focused) return;
  say(runWords_, nameOf(*focused));
  runWords_.clear();
  runWordsLeft_ = 0;
}

void Announcer::sayOfRun(std::string words) {
  runWords_ = std::move(words);
  runWordsLeft_ = kRunWordsFrames;
  say(runWords_, {});
}

void Announcer::sayRun() {
  GameState state = Game::gameState;
  bool paused = Pause::instance && Pause::instance->isPaused;
  // Pausing leaves the state at Playing, so it is tracked by its own flag and a resume is not
  // announced as a start.
  if (state == GameState::Playing && state_ == GameState::Start) sayOfRun("Run started");
  if (paused && !paused_) sayOfRun("Paused");
  if (state == GameState::GameOver && state_ != GameState::GameOver) {
    bool assisted = GameManager::instance && GameManager::instance->assisted;
    std::string score = std::to_string(GamePlayGUI::instance ? GamePlayGUI::instance->score : 0);
    sayOfRun((assisted ? "Game over. Assisted run. Score " : "Game over. Score ") + score);
  }
  state_ = state;
  paused_ = paused;
}

void Announcer::say(std::string_view news, std::string_view name) {
  said_.clear();
  std::string shown, worded;
  for (std::string_view part : {news, name}) {
    if (part.empty()) continue;
    if (!said_.empty()) {
      said_ += kJoin;
      shown += kJoin;
    }
    said_ += part;
    // Each part is looked up alone and with its line breaks, since the tables would not know the
    // joined or flattened text.
    runtime().word(part, worded);
    shown += worded;
  }
  flatten(said_);
  flatten(shown);
  if (AppServices* platform = appServices()) platform->announce(shown);
}

void addAnnouncer(World& world) { world.create("Announcer").add<Announcer>(); }
