// Scene registration and what the snapshot and trace show of the game's statics.
#include "scenes/game_scenes.h"

#include "core/Game.h"
#include "platform/runtime.h"
#include "scenes/game_play_scene.h"
#include "scenes/menu_scenes.h"

void installGame(Runtime& rt) {
  rt.addScene({"MenuScene", buildMenuScene});
  rt.addScene({"KarakterScene", buildKarakterScene});
  rt.addScene({"Game Play", buildGamePlay});
  rt.addStatics("Game", [](FieldWriter& out) {
    out.field("gameState", gameStateName(Game::gameState));
    out.field("bestScore", Game::bestScore);
  });
  rt.watch("Game.gameState", [] { return std::string(gameStateName(Game::gameState)); });
}
