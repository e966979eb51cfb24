// The character shop: one character at a time with next and previous buttons; a locked one shows
// a buy button with its gold price, enabled only with enough gold. Buying unlocks it for good and
// selects it; browsing onto an unlocked character selects it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

struct ShopElement {
  std::string name;  // its profile key for the locked state
  int index = 0;
  int price = 0;     // gold; 0 is free and never read from the profile
  bool isLocked = false;
};

class ShopManager : public Component {
 public:
  const char* className() const override { return "ShopManager"; }
  std::span<const Operation> operations() const override;
  void snapshot(FieldWriter& out) const override { out.field("characterIndex", characterIndex); }
  void start() override;
  void ChangeNextCharacter();
  void ChangePreviousCharacter();
  void UnlockWithGems();
  void PlayGame();
  void UpdateUI();

  std::vector<ShopElement> characters;
  int characterIndex = 0;
  std::vector<GameObject*> shopCharacters;
  Button* buyButton = nullptr;
  Label* KarakterAd = nullptr;

 private:
  void browse(int index);
};
