// The screen reader's words.
#include "screens/Announcer.h"

#include <cctype>

#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/input_dispatch.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "screens/hud/GamePlayGUI.h"
#include "screens/pause/Pause.h"

namespace {
constexpr std::string_view kIconPrefix = "icon-";

std::string iconName(const GameObject& button) {
  for (const GameObject* child : button.children()) {
    const Image* icon = child->get<Image>();
    if (!icon || !std::string_view(icon->sprite).starts_with(kIconPrefix)) continue;
    std::string name(std::string_view(icon->sprite).substr(kIconPrefix.size()));
    for (char& c : name) c = c == '-' ? ' ' : c;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
  }
  return {};
}
}  // namespace

std::string spokenName(const Button& button) {
  const Label* words = button.gameObject().get<Label>();
  if (words && !words->text().empty()) {
    std::string text = words->text();
    for (char& c : text) c = c == '\n' ? ' ' : c;
    return text;
  }
  return iconName(button.gameObject());
}

void Announcer::snapshot(FieldWriter& out) const { out.field("said", said_); }

void Announcer::lateUpdate() {
  sayRun();
  sayFocus();
  if (runWordsLeft_ > 0 && --runWordsLeft_ == 0) runWords_.clear();
}

void Announcer::sayFocus() {
  const Button* focused = inputDispatch().focused();
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) return;
  std::string name = spokenName(*focused);
  say(runWords_.empty() ? name : runWords_ + ". " + name);
  runWords_.clear();
  runWordsLeft_ = 0;
}

void Announcer::sayOfRun(std::string words) {
  runWords_ = words;
  runWordsLeft_ = kRunWordsFrames;
  say(std::move(words));
}

void Announcer::sayRun() {
  GameState state = Game::gameState;
  bool paused = Pause::instance && Pause::instance->isPaused;
  if (state == GameState::Playing && state_ == GameState::Start) sayOfRun("Run started");
  if (paused && !paused_) sayOfRun("Paused");
  if (state == GameState::GameOver && state_ != GameState::GameOver) {
    sayOfRun("Game over. Score " + std::to_string(GamePlayGUI::instance ? GamePlayGUI::instance->score : 0));
  }
  state_ = state;
  paused_ = paused;
}

void Announcer::say(std::string words) {
  said_ = std::move(words);
  if (AppServices* platform = appServices()) platform->announce(said_);
}

void addAnnouncer(World& world) { world.create("Announcer").add<Announcer>(); }
