// The character shop: one character at a time with next and previous buttons; a locked one shows
// a buy button with its gold price, enabled only with enough gold. Buying unlocks it for good and
// selects it; browsing onto an unlocked character selects it.
#pragma once

#include <vector>

#include "economy/ShopElement.h"
#include "platform/ui.h"

class ShopManager : public Component {
 public:
  COMPONENT(ShopManager)
  OPERATIONS(ChangeNextCharacter, ChangePreviousCharacter, UnlockWithGems, PlayGame)
  void snapshot(FieldWriter& out) const override { WRITE_FIELD(out, characterIndex); }
  void start() override;
  void ChangeNextCharacter();
  void ChangePreviousCharacter();
  void UnlockWithGems();
  void PlayGame();
  void UpdateUI();
  // Shows the character the carousel beside it shows, choosing nothing: on the character screen
  // the carousel steps and the shop sells the one shown.
  void follow(int index);

  std::vector<ShopElement> characters;
  int characterIndex = 0;
  std::vector<GameObject*> shopCharacters;
  Button* buyButton = nullptr;
  Label* KarakterAd = nullptr;

 private:
  void browse(int index);
};
