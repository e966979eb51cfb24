// The runner spawn.
#include "screens/GenelAyarlar.h"

namespace {
// The stored character's template at the spawn point. A stored index outside the list (a removed
// character, a hand-edited profile) or naming a character never bought takes character 0, and
// nothing is written until the player chooses again.
int spawnChosen(Runtime& rt, const std::vector<Template>& templates, const std::vector<ShopElement>& characters,
                const GameObject& at) {
  int i = playableCharacter(rt.store(), characters);
  if (i >= static_cast<int>(templates.size())) i = 0;
  const Transform& spawn = at.transform();
  rt.instantiate(templates[static_cast<size_t>(i)], spawn.position(), spawn.rotation());
  return i;
}
}  // namespace

void GenelAyarlar::start() { spawned_ = spawnChosen(runtime(), Karakterler, characters, *SpawnNoktasi); }

void GameOverKarakterKontrol::start() {
  spawned_ = spawnChosen(runtime(), Karakterler, characters, *SpawnNoktasi);
}
