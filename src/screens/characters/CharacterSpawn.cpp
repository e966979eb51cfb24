// The character spawns of the run scene.
#include "screens/characters/CharacterSpawn.h"

#include "platform/game_object.h"
#include "platform/preference_store.h"
// A stored index outside the list (a removed character, a hand-edited profile) or naming a
// character never bought takes character 0, and nothing is written until the player chooses again.
void CharacterSpawn::start() {
  int i = playableCharacter(profile(), characters);
  if (i >= static_cast<int>(Karakterler.size())) i = 0;
  const Transform& spawn = SpawnNoktasi->transform();
  instantiate(Karakterler[static_cast<size_t>(i)], spawn.position(), spawn.rotation());
  spawned_ = i;
}
