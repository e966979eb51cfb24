// The character carousel: one model shown at a time; a horizontal drag of more than 125 pixels
// steps to the next (finger moving left) or previous character; the start button stores the choice.
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

// The data record each character model carries.
class KarakterBilgileri : public Component {
 public:
  const char* className() const override { return "KarakterBilgileri"; }
  std::string karakterAdi;
  int karakterIndex = 0;
  std::string karakterFiyati;
};

class KarakterSecim : public Component {
 public:
  static constexpr float kSwipeLength = 125;

  const char* className() const override { return "KarakterSecim"; }
  std::span<const Operation> operations() const override;
  void snapshot(FieldWriter& out) const override { out.field("aktifKarakterIndex", aktifKarakterIndex); }
  void start() override;
  void update() override;
  void ileri();
  void geri();
  void Reset();
  void Basla();

  std::vector<GameObject*> Karakterler;
  Label* AltinText = nullptr;
  Label* KarakterAd = nullptr;
  int aktifKarakterIndex = 0;

 private:
  void show(int index);

  bool tap = false;
  bool swipeLeft = false;
  bool swipeRight = false;
  bool isDraging = false;
  Vec2 startTouch{0, 0};
  Vec2 swipeDelta{0, 0};
};
