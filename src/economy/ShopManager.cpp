// Character shop.
#include "economy/ShopManager.h"

#include "core/names.h"
#include "core/profile_keys.h"
#include "economy/KarakterBilgileri.h"
#include "economy/counters.h"
#include "economy/credit.h"
#include "platform/game_object.h"

// Browses the characters and sells the locked ones for gold. characterIndex picks from both
// characters and shopCharacters, so the two lists must keep the same order and length. start reads
// the lock flags and the stored choice, browse swaps the model and stores the new choice if it is
// unlocked, and UnlockWithGems pays, unlocks and selects. Each calls UpdateUI to bring the buy
// button up to date.
void ShopManager::start() {
  PreferenceStore& store = profile();
  for (ShopElement& e : characters) e.isLocked = storedLocked(store, e);
  characterIndex = store.getInt(ProfileKeys::SecilenKarakter);
  // A stored index outside the list (a removed character, a hand-edited profile) shows character 0.
  if (characterIndex < 0 || characterIndex >= static_cast<int>(characters.size())) characterIndex = 0;
  for (GameObject* model : shopCharacters) model->setActive(false);
  shopCharacters[static_cast<size_t>(characterIndex)]->setActive(true);
  KarakterAd->setText(shopCharacters[static_cast<size_t>(characterIndex)]->get<KarakterBilgileri>()->karakterAdi);
  UpdateUI();
}

void ShopManager::UpdateUI() {
  const ShopElement& e = characters[static_cast<size_t>(characterIndex)];
  GameObject& button = buyButton->gameObject();
  if (!e.isLocked) {
    button.setActive(false);
    return;
  }
  button.setActive(true);
  // The price goes on the button's first child label; with none, on its own words.
  Label* price = nullptr;
  for (size_t i = 0; !price && i < button.children().size(); ++i) price = button.children()[i]->get<Label>();
  if (!price) price = button.get<Label>();
  if (price) price->setText(std::to_string(e.price));
  // Short gold leaves the button visible with its price but not clickable.
  buyButton->interactable = profile().getInt(ProfileKeys::Coins) >= e.price;
}

// Moves the selection and the button only; the models, the name and the stored choice stay as they
// are.
void ShopManager::follow(int index) {
  characterIndex = index;
  UpdateUI();
}

void ShopManager::browse(int index) {
  // Hidden before the index moves, while it still names the old model.
  shopCharacters[static_cast<size_t>(characterIndex)]->setActive(false);
  characterIndex = index;
  GameObject& shown = *shopCharacters[static_cast<size_t>(characterIndex)];
  shown.setActive(true);
  KarakterAd->setText(shown.get<KarakterBilgileri>()->karakterAdi);
  UpdateUI();
  if (!characters[static_cast<size_t>(characterIndex)].isLocked) {
    profile().setInt(ProfileKeys::SecilenKarakter, characterIndex);
  }
}

void ShopManager::ChangeNextCharacter() {
  int count = static_cast<int>(characters.size());
  // Wraps round: with 4 characters, 3 goes to 0.
  browse(characterIndex + 1 == count ? 0 : characterIndex + 1);
}

void ShopManager::ChangePreviousCharacter() {
  int count = static_cast<int>(characters.size());
  browse(characterIndex == 0 ? count - 1 : characterIndex - 1);
}

void ShopManager::UnlockWithGems() {
  ShopElement& e = characters[static_cast<size_t>(characterIndex)];
  PreferenceStore& store = profile();
  int gold = store.getInt(ProfileKeys::Coins);
  if (gold < e.price) return;
  {
    // Debit, unlock and selection share one transaction, which ends with this block, before the
    // screen is refreshed.
    PreferenceStore::Transaction purchase(store);
    store.setInt(ProfileKeys::Coins, debitTotal(gold, e.price));
    store.setInt(e.name, 0);
    store.setInt(ProfileKeys::SecilenKarakter, characterIndex);
  }
  // UpdateUI hides the button by this flag, so it must change first.
  e.isLocked = false;
  UpdateUI();
  ToplamAltin::UpdateCoins();
}

void ShopManager::PlayGame() { loadScene(scenes::kMenu); }
