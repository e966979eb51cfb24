// The runner spawn.
#include "screens/GenelAyarlar.h"

#include "core/profile_keys.h"

namespace {
// The stored character's template at the spawn point. A stored index outside the list (a removed
// character, a hand-edited profile) takes character 0, and nothing is written until the player
// chooses again.
int spawnChosen(Runtime& rt, const std::vector<Template>& characters, const GameObject& at) {
  int i = rt.store().getInt(ProfileKeys::SecilenKarakter);
  if (i < 0 || i >= static_cast<int>(characters.size())) i = 0;
  const Transform& spawn = at.transform();
  rt.instantiate(characters[static_cast<size_t>(i)], spawn.position(), spawn.rotation());
  return i;
}
}  // namespace

void GenelAyarlar::start() { spawned_ = spawnChosen(runtime(), Karakterler, *SpawnNoktasi); }

void GameOverKarakterKontrol::start() { spawned_ = spawnChosen(runtime(), Karakterler, *SpawnNoktasi); }
