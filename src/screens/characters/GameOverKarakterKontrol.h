// The game-over screen's character spawn: the figure beside the result.
#pragma once

#include "screens/characters/CharacterSpawn.h"

class GameOverKarakterKontrol : public CharacterSpawn {
 public:
  COMPONENT(GameOverKarakterKontrol)
};
