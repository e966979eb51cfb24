// The runner spawn.
#include "screens/GenelAyarlar.h"

#include "core/profile_keys.h"

void GenelAyarlar::start() {
  int i = runtime().store().getInt(ProfileKeys::SecilenKarakter);
  // A stored index outside the list (a removed character, a hand-edited profile) runs character 0.
  if (i < 0 || i >= static_cast<int>(Karakterler.size())) i = 0;
  const Transform& spawn = SpawnNoktasi->transform();
  runtime().instantiate(Karakterler[i], spawn.position(), spawn.rotation());
}
