// The mirror table.
#include "economy/profile_mirrors.h"

#include "core/profile_keys.h"
#include "economy/SeviyeKontrol.h"
#include "economy/counters.h"
#include "platform/preference_store.h"

namespace {
// The levels keep their first level until a level component writes it, so an unstored level is
// left as it is; a missing currency total reads 0.
constexpr ProfileMirror kMirrors[] = {
    {"ToplamAltin", "coins", ProfileKeys::Coins, &ToplamAltin::coins, 0, false},
    {"ElmasControl", "elmas", ProfileKeys::Elmas, &ElmasControl::elmas, 0, false},
    {"OrbController", "toplamOrb", ProfileKeys::ToplamOrb, &OrbController::toplamOrb, 5, false},
    {"JetPackSeviyeKontrol", "jetPacksev", ProfileKeys::JetPackLevel, &JetPackSeviyeKontrol::jetPacksev,
     SeviyeKontrol::kFirstLevel, true},
    {"MagnetSeviyeKontrol", "magnetsev", ProfileKeys::MagnetLevel, &MagnetSeviyeKontrol::magnetsev,
     SeviyeKontrol::kFirstLevel, true},
};
}  // namespace

std::span<const ProfileMirror> profileMirrors() { return kMirrors; }

void resetProfileMirrors() {
  for (const ProfileMirror& m : kMirrors) *m.value = m.first;
}

void loadProfileMirrors(const PreferenceStore& store) {
  for (const ProfileMirror& m : kMirrors) *m.value = store.getInt(m.key, m.missingKeeps ? *m.value : 0);
}
