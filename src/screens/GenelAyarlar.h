// Places the chosen character's runner at the spawn point when the run scene starts.
#pragma once

#include <vector>

#include "economy/ShopElement.h"
#include "platform/runtime.h"

class GenelAyarlar : public Component {
 public:
  const char* className() const override { return "GenelAyarlar"; }
  void snapshot(FieldWriter& out) const override { out.field("spawned", spawned_); }
  void start() override;
  std::vector<Template> Karakterler;
  GameObject* SpawnNoktasi = nullptr;
  // The shop's list of the same characters: a locked one is never spawned.
  std::vector<ShopElement> characters;

 private:
  int spawned_ = -1;  // the index of the character this scene spawned
};

// Places a copy of the chosen character for the game-over screen when its scene starts.
class GameOverKarakterKontrol : public Component {
 public:
  const char* className() const override { return "GameOverKarakterKontrol"; }
  void snapshot(FieldWriter& out) const override { out.field("spawned", spawned_); }
  void start() override;
  std::vector<Template> Karakterler;
  GameObject* SpawnNoktasi = nullptr;
  // The shop's list of the same characters: a locked one is never spawned.
  std::vector<ShopElement> characters;

 private:
  int spawned_ = -1;
};
