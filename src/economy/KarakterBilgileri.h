// The data record each character model carries: its name, its place in the list and its price,
// read by the shop and by the carousel.
#pragma once

#include <string>

#include "platform/component.h"

class KarakterBilgileri : public Component {
 public:
  COMPONENT(KarakterBilgileri)
  std::string karakterAdi;
  int karakterIndex = 0;
  std::string karakterFiyati;
};
