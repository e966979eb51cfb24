// The character carousel: one model shown at a time; a horizontal drag of more than 125 pixels
// steps to the next (finger moving left) or previous character; the start button stores the choice.
// It is the shop's character page: a locked character stands as a dark silhouette, its Select gives
// way to the shop's Buy with its price, and the shop follows the shown character.
#pragma once

#include <string>
#include <vector>

#include "economy/KarakterBilgileri.h"
#include "economy/ShopElement.h"
#include "platform/ui.h"

class ShopManager;

class KarakterSecim : public Component {
 public:
  static constexpr float kSwipeLength = 125;

  COMPONENT(KarakterSecim)
  OPERATIONS(ileri, geri, Reset, Basla)
  void snapshot(FieldWriter& out) const override { WRITE_FIELD(out, aktifKarakterIndex); }
  void start() override;
  void update() override;
  // After a purchase too: the bought character stands in its colours, with Select.
  void lateUpdate() override { showLock(); }
  void ileri();
  void geri();
  void Reset();
  void Basla();

  std::vector<GameObject*> Karakterler;
  Label* AltinText = nullptr;
  Label* KarakterAd = nullptr;
  int aktifKarakterIndex = 0;
  // The shop's list of the same characters, for their locked state and price.
  std::vector<ShopElement> characters;
  Button* startButton = nullptr;  // Select: hidden for a locked character
  ShopManager* shop = nullptr;    // sells the shown character; may be null

 private:
  void show(int index);
  bool shownLocked() const;
  void showLock();

  bool tap = false;
  bool swipeLeft = false;
  bool swipeRight = false;
  bool isDraging = false;
  Vec2 startTouch{0, 0};
  Vec2 swipeDelta{0, 0};
};
