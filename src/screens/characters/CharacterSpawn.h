// Places the chosen character's copy at a spawn point when its scene starts: the runner of the run
// scene (GenelAyarlar) and the figure of the game-over screen (GameOverKarakterKontrol).
#pragma once

#include <vector>

#include "economy/ShopElement.h"
#include "platform/game_object.h"
#include "platform/template.h"

class CharacterSpawn : public Component {
 public:
  void snapshot(FieldWriter& out) const override { out.field("spawned", spawned_); }
  void start() override;
  std::vector<Template> Karakterler;
  GameObject* SpawnNoktasi = nullptr;
  // The shop's list of the same characters: a locked one is never spawned.
  std::vector<ShopElement> characters;

 private:
  int spawned_ = -1;  // the index of the character this scene spawned
};
