// A button that opens a web address in the system's browser.
#pragma once

#include <string>

#include "platform/component.h"

class OpenURL : public Component {
 public:
  COMPONENT(OpenURL)
  OPERATIONS(OpenURLOnClick)
  void OpenURLOnClick();

  std::string websiteAddress;
};
