// Places the chosen character's runner at the spawn point when the run scene starts.
#pragma once

#include <vector>

#include "platform/runtime.h"

class GenelAyarlar : public Component {
 public:
  const char* className() const override { return "GenelAyarlar"; }
  void start() override;

  std::vector<Template> Karakterler;
  GameObject* SpawnNoktasi = nullptr;
};
