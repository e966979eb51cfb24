// Which moves the player has made, and how the hint names the others.
#include "screens/hud/MoveHint.h"

#include <cstdio>
#include <string_view>

#include "core/Game.h"
#include "platform/input.h"
#include "platform/preference_store.h"
#include "player/PlayerScript.h"
#include "screens/daily/DailyRun.h"
#include "screens/settings/Settings.h"

namespace {
constexpr Move kMoves[] = {Move::Jump, Move::Roll, Move::Left, Move::Right};

// How each device makes each move, in the order of kMoves, and starts the run; by InputDevice. The
// keyboard's words name the key bound to the move.
constexpr const char* kWords[3][4] = {
    {"[%.*s] or [Up] jump", "[%.*s] or [Down] roll", "[%.*s] or [Left] left", "[%.*s] or [Right] right"},
    {"Swipe up: jump", "Swipe down: roll", "Swipe left", "Swipe right"},
    {"(Up) jump", "(Down) roll", "(Left) left", "(Right) right"},
};
constexpr const char* kStartWords[3] = {"Press Space to start", "Tap to start", "Press (A) to start"};
constexpr KeyAction kActions[] = {KeyAction::Jump, KeyAction::Roll, KeyAction::Left, KeyAction::Right};
}  // namespace

void MoveHint::snapshot(FieldWriter& out) const {
  out.field("shown", panel->gameObject().activeSelf());
  out.field("movesMade", GameSettings::current.movesMade);
  InputDevice d = input().lastDevice();
  out.field("device", d == InputDevice::Touch ? "touch" : d == InputDevice::Keyboard ? "keyboard" : "pad");
}

void MoveHint::lateUpdate() {
  noticeMoves();
  endWithTheRun();
  show();
}

// A move counts when the runner makes it in a run: a jump from the ground (not a jetpack's lift),
// a roll, a step to the left or right lane.
void MoveHint::noticeMoves() {
  const PlayerScript* runner = PlayerScript::instance.get();
  if (!runner) return;
  bool jumping = runner->hasJumpedFromGround && runner->isJetPackActive == 0;
  int made = 0;
  if (jumping && !wasJumping_) made |= static_cast<int>(Move::Jump);
  if (runner->isRolling && !wasRolling_) made |= static_cast<int>(Move::Roll);
  if (lane_ >= 0 && runner->currentLane < lane_) made |= static_cast<int>(Move::Left);
  if (lane_ >= 0 && runner->currentLane > lane_) made |= static_cast<int>(Move::Right);
  wasJumping_ = jumping;
  wasRolling_ = runner->isRolling;
  lane_ = runner->currentLane;
  GameSettings& s = GameSettings::current;
  if (Game::gameState != GameState::Playing || (s.movesMade | made) == s.movesMade) return;
  s.movesMade |= made;
  s.save(profile());
}

// The first run teaches what it can: the next one shows no hint, whatever was learned.
void MoveHint::endWithTheRun() {
  if (Game::gameState != GameState::GameOver || runEnded_) return;
  runEnded_ = true;
  GameSettings& s = GameSettings::current;
  if (!s.hintShown()) return;
  s.movesMade = kAllMoves;
  s.save(profile());
}

void MoveHint::show() {
  auto device = static_cast<size_t>(input().lastDevice());
  if (prompt->gameObject().activeInHierarchy()) prompt->setText(kStartWords[device]);
  const GameSettings& s = GameSettings::current;
  // A daily run's banner stands where the hint would.
  bool shown = s.hintShown() && !runEnded_ && !DailyRun::active();
  panel->gameObject().setActive(shown);
  if (!shown) return;
  int slot = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    bool toCome = (s.movesMade & static_cast<int>(kMoves[i])) == 0;
    lines[i]->gameObject().setActive(toCome);
    if (toCome) lines[i]->rect = slots[slot++];
    if (device != static_cast<size_t>(InputDevice::Keyboard)) {
      lines[i]->setText(kWords[device][i]);
      continue;
    }
    char text[64];
    std::string_view key = keyName(s.keys.key(kActions[i]));
    std::snprintf(text, sizeof text, kWords[device][i], static_cast<int>(key.size()), key.data());
    lines[i]->setText(text);
  }
  closeUp(slot);
}

// Upright one line a row, sideways two; the panel keeps its top edge and holds the rows in use.
void MoveHint::closeUp(int shownLines) {
  auto shrink = [](UiRect full, int rows, int fullRows) {
    float row = (full.size.y - 8) / static_cast<float>(fullRows);
    UiRect r = full;
    r.size.y = 8 + row * static_cast<float>(rows);
    r.offset.y = full.offset.y + (full.size.y - r.size.y) / 2;
    return r;
  };
  panel->rect = UiPlace{shrink(fullPanel.sideways, (shownLines + 1) / 2, 2), shrink(fullPanel.upright, shownLines, 4)};
}
