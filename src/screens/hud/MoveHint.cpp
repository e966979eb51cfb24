// Which moves the player has made, and how the hint names the others.
#include "screens/hud/MoveHint.h"

#include <cstdio>
#include <string_view>

#include "core/Game.h"
#include "platform/input.h"
#include "platform/preference_store.h"
#include "player/PlayerScript.h"
#include "screens/settings/Settings.h"

namespace {
constexpr Move kMoves[] = {Move::Jump, Move::Roll, Move::Left, Move::Right};

// How each device makes each move, in the order of kMoves; the keyboard's name the key bound to it.
constexpr const char* kWords[3][4] = {
    {"Swipe up to jump", "Swipe down to roll", "Swipe left to go left", "Swipe right to go right"},
    {"[%.*s] or [Up] to jump", "[%.*s] or [Down] to roll", "[%.*s] or [Left] to go left", "[%.*s] or [Right] to go right"},
    {"(Up) to jump", "(Down) to roll", "(Left) to go left", "(Right) to go right"},
};
constexpr KeyAction kActions[] = {KeyAction::Jump, KeyAction::Roll, KeyAction::Left, KeyAction::Right};

bool anyKey(const Input& in) {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    if (in.keyWentDown(static_cast<Key>(k))) return true;
  }
  return false;
}
bool anyPad(const Input& in) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    if (in.padWentDown(static_cast<PadButton>(b))) return true;
  }
  return false;
}
}  // namespace

void MoveHint::snapshot(FieldWriter& out) const {
  out.field("shown", panel->activeSelf());
  out.field("movesMade", GameSettings::current.movesMade);
  out.field("device", device_ == kTouch ? "touch" : device_ == kKeyboard ? "keyboard" : "pad");
}

void MoveHint::lateUpdate() {
  noticeDevice();
  noticeMoves();
  show();
}

void MoveHint::noticeDevice() {
  const Input& in = input();
  if (anyPad(in)) {
    device_ = kPad;
  } else if (anyKey(in)) {
    device_ = kKeyboard;
  } else if (in.pointerWentDown()) {
    device_ = kTouch;
  }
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

void MoveHint::show() {
  const GameSettings& s = GameSettings::current;
  if (Game::gameState == GameState::GameOver) runEnded_ = true;
  bool shown = s.hintShown() && !runEnded_;
  panel->setActive(shown);
  if (!shown) return;
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i]->gameObject().setActive((s.movesMade & static_cast<int>(kMoves[i])) == 0);
    if (device_ != kKeyboard) {
      lines[i]->setText(kWords[device_][i]);
      continue;
    }
    char text[64];
    std::string_view key = keyName(s.keys.key(kActions[i]));
    std::snprintf(text, sizeof text, kWords[kKeyboard][i], static_cast<int>(key.size()), key.data());
    lines[i]->setText(text);
  }
}
