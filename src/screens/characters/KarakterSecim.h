// The character carousel: one model shown at a time; a horizontal drag of more than 125 pixels
// steps to the next (finger moving left) or previous character; the start button stores the choice.
// A locked character shows its lock and price; Start refuses it, and a Shop button leads to the
// menu's shop, where characters are bought.
#pragma once

#include <string>
#include <vector>

#include "economy/KarakterBilgileri.h"
#include "economy/ShopElement.h"
#include "platform/ui.h"

class KarakterSecim : public Component {
 public:
  static constexpr float kSwipeLength = 125;

  COMPONENT(KarakterSecim)
  OPERATIONS(ileri, geri, Reset, Basla, OpenShop)
  void snapshot(FieldWriter& out) const override { WRITE_FIELD(out, aktifKarakterIndex); }
  void start() override;
  void update() override;
  void ileri();
  void geri();
  void Reset();
  void Basla();
  // Loads the menu with its shop open on the shown character.
  void OpenShop();

  std::vector<GameObject*> Karakterler;
  Label* AltinText = nullptr;
  Label* KarakterAd = nullptr;
  int aktifKarakterIndex = 0;
  // The shop's list of the same characters, for their locked state and price.
  std::vector<ShopElement> characters;
  GameObject* lockPanel = nullptr;  // the lock, shown over a locked character
  Button* startButton = nullptr;    // reads the price and refuses a locked character
  GameObject* shopButton = nullptr; // shown instead for a locked character

 private:
  void show(int index);
  bool shownLocked() const;
  void showLock();

  std::string startText_;

  bool tap = false;
  bool swipeLeft = false;
  bool swipeRight = false;
  bool isDraging = false;
  Vec2 startTouch{0, 0};
  Vec2 swipeDelta{0, 0};
};
