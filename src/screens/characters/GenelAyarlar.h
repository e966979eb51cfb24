// The run scene's character spawn: the runner.
#pragma once

#include "screens/characters/CharacterSpawn.h"

class GenelAyarlar : public CharacterSpawn {
 public:
  COMPONENT(GenelAyarlar)
};
