// The tap that starts the run.
#include "core/GameStart.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/input_dispatch.h"
#include "platform/ui.h"

// The keys press the prompt itself, so the trace shows them as its click; a panel over the prompt
// (the orb offer) keeps them off it as it keeps a finger off.
void GameStart::update() {
  const Input& in = input();
  bool start = in.actionWentDown(KeyAction::Press) || in.actionWentDown(KeyAction::Jump) || in.padWentDown(PadButton::A);
  Button* prompt = gameObject().get<Button>();
  if (start && prompt && inputDispatch().coverOf(*prompt).empty()) prompt->press();
}

void GameStart::OyunuBaslat() {
  if (Game::gameState == GameState::Start) GameManager::instance->StartGame();
}
