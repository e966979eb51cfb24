// The phone's back key (Escape on a keyboard) quits the app, in every scene that carries this.
#pragma once

#include "platform/component.h"

class AndroidScript : public Component {
 public:
  const char* className() const override { return "AndroidScript"; }
  void update() override;
};
