// Locked characters.
#include "economy/ShopElement.h"

#include "core/profile_keys.h"

// Answers from the profile whether a character is locked and which one may be played, the second
// answer building on the first.
bool storedLocked(const PreferenceStore& store, const ShopElement& character) {
  return character.price != 0 ? store.getInt(character.name, 1) == 1 : character.isLocked;
}

int playableCharacter(const PreferenceStore& store, const std::vector<ShopElement>& characters) {
  int i = store.getInt(ProfileKeys::SecilenKarakter);
  bool listed = i >= 0 && i < static_cast<int>(characters.size());
  // The range test comes first, since a stored index can lie outside the list.
  return listed && !storedLocked(store, characters[static_cast<size_t>(i)]) ? i : 0;
}
