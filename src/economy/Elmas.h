// The diamond pickup: raises the diamond total when the runner touches it.
#pragma once

#include "platform/component.h"

class Elmas : public Component {
 public:
  COMPONENT(Elmas)
  void start() override;
  void onTriggerEnter(GameObject& other) override;
};
